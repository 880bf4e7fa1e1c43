#pragma once
// Writes a float as decimal text the way std::to_chars does, for a standard
// library that has no floating-point to_chars (the browser build's). Portable
// code: the native build compiles it too, so its tests can hold every answer
// against the native to_chars.
//
// Fixed and scientific notation, with a precision or (precision < 0) with the
// fewest digits that read back as the same float; and the plain form (no
// notation given), the shorter of the two fewest-digit texts, fixed on a tie.
// General and hex notation are not written (the game uses neither): the call
// fails.
namespace engine::compat {

struct FloatCharsResult {
    char* ptr;  // one past the last character written; `last` when it failed
    bool ok;    // false: the text did not fit, or the notation is not supported
};

// `format` takes the values of std::chars_format (scientific 1, fixed 2), or 0
// for the plain form (which has no precision).
FloatCharsResult FloatToChars(char* first, char* last, float value, int format, int precision);

}  // namespace engine::compat

#pragma once
// Reading the numbers of the command line and of scripts, and quoting what was
// typed in an error line. A number is read whole and must be finite: "nan",
// "inf" and values too large for a double are refused rather than carried into
// the game, where they would leave positions or times meaningless for the rest
// of the run. What is allowed beyond that (a range) is the caller's rule.
#include <string>
#include <string_view>

namespace stackshot::app {

// The longest input quoted in a message; longer text is cut and ends in "...".
constexpr std::size_t kMaxQuoted = 40;

// `text` in single quotes, cut to kMaxQuoted characters, with control
// characters shown as '?' so the message stays one readable line.
std::string Quoted(std::string_view text);

// A range's limit as written in a message: "1000000", "-0.5".
std::string FormatLimit(double limit);

// A finite decimal number making up all of `text`.
bool ReadNumber(std::string_view text, double& out);
// A whole number making up all of `text`, from `low` to `high`.
bool ReadWhole(std::string_view text, long long low, long long high, long long& out);

}  // namespace stackshot::app

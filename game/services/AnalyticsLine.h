#pragma once
// One report of the analytics log as it is built: a JSON object of string and
// integer fields written straight into a fixed buffer, so that sending a report
// in a frame of play allocates nothing. Not a JSON library: it writes objects of
// flat fields only, and a line that would not fit is refused whole (`ok()`).
#include <cstddef>
#include <string_view>

namespace stackshot {

class AnalyticsLine {
public:
    static constexpr std::size_t kCapacity = 512;

    AnalyticsLine& Add(std::string_view key, std::string_view value);
    AnalyticsLine& Add(std::string_view key, long value);

    // The object so far, closed: `{"key":value,...}`. Empty when it overflowed.
    std::string_view Text();
    bool ok() const { return ok_; }

private:
    void Key(std::string_view key);
    void Put(char c);
    void PutEscaped(std::string_view s);

    char text_[kCapacity];
    std::size_t size_ = 0;
    bool ok_ = true;
};

}  // namespace stackshot

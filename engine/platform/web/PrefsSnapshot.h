#pragma once
// Every preference as one text, so that the page's storage holds the whole store
// in one item and a write replaces all of it at once (never half of a change).
// The text is ASCII: one "stackshot-prefs 1" line, then a line per entry with
// its type letter (i, f, s), key and value; floats go as their bit pattern, so
// they come back exactly (NaN and signed zero included), and bytes outside
// printable ASCII, '%' and ' ' are written %XX.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsStore.h"

namespace engine::platform::web {

using PrefsMap = std::map<std::string, PrefsValue, std::less<>>;

// Replaces `out` with the snapshot's text.
void EncodePrefs(const PrefsMap& values, std::string& out);
// Reads a snapshot; on a malformed one returns false with the line and reason
// in `error`, and leaves `out` as it was.
bool DecodePrefs(std::string_view text, PrefsMap& out, std::string& error);

}  // namespace engine::platform::web

#pragma once
// The content's JSON assets as plain JSON, by their "type": for the designers'
// tools that show what a file says (a map's values, a report's tuning) rather
// than what the game built from it. The game's own loader checks the files;
// a file that does not parse is left out here.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace stackshot::app {

using RawAssets = std::multimap<std::string, nlohmann::json>;

// Every *.json under `contentDir`, keyed by its "type", in path order.
RawAssets ReadRawAssets(const std::string& contentDir);
// The asset of `type` whose `key` is `value`, or null.
const nlohmann::json* FindRawAsset(const RawAssets& assets, const std::string& type, const std::string& key,
                                   const std::string& value);

}  // namespace stackshot::app

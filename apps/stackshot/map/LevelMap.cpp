/*
 * Reads the content's raw assets and turns one level into a plain record, so that drawing needs no
 * JSON. Chapters resolves the progression to scene names, ReadLevelMap counts through them to the
 * wanted number, and the scene name then finds the layout. Settings without a field of their own
 * become text in Shown, and MapObject::Number and Value read that text back, so its form is a
 * contract with the code that draws.
 */
#include "apps/stackshot/map/LevelMap.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "apps/stackshot/rawcontent/RawAssets.h"
#include "apps/stackshot/svg/Svg.h"

namespace stackshot::app {
namespace {
using nlohmann::json;

// Calls itself for nested values. A list of 3, 5 and 8 becomes "3,5,8" without spaces, which
// MapSvg splits again at the commas; null gives an empty string.
std::string Shown(const json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number()) return svg::Num(v.get<double>(), 3);
    if (v.is_boolean()) return v.get<bool>() ? "yes" : "no";
    std::string out;
    if (v.is_array()) {
        for (const json& e : v) out += (out.empty() ? "" : ",") + Shown(e);
    } else if (v.is_object()) {
        // A gate side reads "Damage 2.5 (brickHealth 3)": its stat and value first.
        if (v.contains("gateType")) out = Shown(v["gateType"]) + (v.contains("value") ? " " + Shown(v["value"]) : "");
        // The two leading keys are left out here only if a lead was written: an object with a
        // `value` but no `gateType` still shows "value 2.5".
        std::string rest;
        for (const auto& [k, e] : v.items())
            if (!(out.size() && (k == "gateType" || k == "value"))) rest += (rest.empty() ? "" : ", ") + k + " " + Shown(e);
        if (!rest.empty()) out += out.empty() ? rest : " (" + rest + ")";
    }
    return out;
}

// The chapters of the progression, each a list of its levels' scenes.
std::vector<std::vector<std::string>> Chapters(const RawAssets& assets) {
    auto it = assets.find("GameLevelSystem");
    if (it == assets.end()) throw std::runtime_error("the content has no level progression");
    std::vector<std::vector<std::string>> out;
    for (const json& chapter : it->second.value("levels", json::array())) {
        out.emplace_back();
        for (const json& level : chapter.value("levels", json::array())) {
            if (!level.is_string()) continue;
            const json* asset = FindRawAsset(assets, "GameLevel", "name", level.get<std::string>());
            // A name without an asset keeps its place as an empty string, so the numbers of the
            // levels after it do not shift.
            out.back().push_back(asset ? asset->value("sceneNameToLoad", "") : "");
        }
    }
    return out;
}
}  // namespace

// stod reads a leading number and ignores the rest, so "3,5" gives 3. Text such as "yes", or a
// number out of range, makes it throw and gives the fallback.
double MapObject::Number(const std::string& key, double fallback) const {
    const std::string* v = Value(key);
    if (!v) return fallback;
    try {
        return std::stod(*v);
    } catch (const std::exception&) {
        return fallback;
    }
}

// The pointer leads into `values` and holds until that list changes; null means the layout did not
// set the key.
const std::string* MapObject::Value(const std::string& key) const {
    for (const auto& [k, v] : values)
        if (k == key) return &v;
    return nullptr;
}

std::vector<std::string> ProgressionScenes(const std::string& contentDir) {
    std::vector<std::string> out;
    for (auto& chapter : Chapters(ReadRawAssets(contentDir)))
        for (auto& scene : chapter) out.push_back(scene);
    return out;
}

LevelMap ReadLevelMap(const std::string& contentDir, int level) {
    const auto assets = ReadRawAssets(contentDir);
    LevelMap map;
    map.level = level;
    int n = 0;
    const auto chapters = Chapters(assets);
    for (size_t c = 0; c < chapters.size(); ++c) {
        for (size_t i = 0; i < chapters[c].size(); ++i) {
            // `n` runs on across chapters and past the match because the error below reports the
            // total. With chapters of 3 and 2 levels, level 4 gives chapter 1 and inChapter 0,
            // both counted from zero.
            if (++n != level) continue;
            map.chapter = static_cast<int>(c);
            map.inChapter = static_cast<int>(i);
            map.scene = chapters[c][i];
        }
    }
    if (map.scene.empty())
        throw std::runtime_error("no level " + std::to_string(level) + ": the content's progression has " +
                                 std::to_string(n) + " levels");
    const json* layout = FindRawAsset(assets, "LevelLayout", "scene", map.scene);
    if (!layout) throw std::runtime_error("level " + std::to_string(level) + " (" + map.scene + ") has no layout");
    map.length = layout->value("length", 200.0);
    if (auto config = assets.find("GameConfig"); config != assets.end())
        map.halfWidth = config->second.value("ClampedXValue", 5.0);
    int index = 0;
    for (const json& o : layout->value("objects", json::array())) {
        MapObject object;
        object.index = index++;
        object.kind = o.value("kind", "");
        object.name = o.value("name", "");
        // An object without a list of three stays at 0, 0. The middle entry, the height, is not
        // used on a map seen from above.
        if (o.contains("position") && o["position"].is_array() && o["position"].size() == 3) {
            object.x = o["position"][0].is_number() ? o["position"][0].get<double>() : 0;
            object.z = o["position"][2].is_number() ? o["position"][2].get<double>() : 0;
        }
        for (const auto& [key, value] : o.items())
            if (key != "kind" && key != "name" && key != "position" && key != "rotation")
                object.values.emplace_back(key, Shown(value));
        map.objects.push_back(std::move(object));
    }
    return map;
}

}  // namespace stackshot::app

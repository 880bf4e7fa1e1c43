#pragma once
// What a level's map shows, as data: the level's place in the progression, its
// track, each object of its layout with the values a designer set on it, and
// the path the autoplay took over it (filled in by AutoplayTrace). Read from
// the content's own files; drawing is MapSvg's.
#include <string>
#include <utility>
#include <vector>

namespace stackshot::app {

struct MapObject {
    int index = 0;           // its place in the layout's list
    std::string kind, name;  // name: empty unless the layout gives one
    double x = 0, z = 0;     // world position on the track
    // The kind's own settings as a designer reads them: "health" "3",
    // "left" "FireRate 10". Nested settings are flattened into one value.
    std::vector<std::pair<std::string, std::string>> values;
    // A number setting by name, or `fallback`.
    double Number(const std::string& key, double fallback) const;
    const std::string* Value(const std::string& key) const;
};

struct MapPoint {
    double x = 0, z = 0;
};

struct LevelMap {
    int level = 0;  // 1-based, in the order the progression plays them
    int chapter = 0, inChapter = 0;
    std::string scene;     // "Level3"
    double length = 0;     // the track's length
    double halfWidth = 5;  // how far the runner may move off the middle
    std::vector<MapObject> objects;
    std::vector<MapPoint> path;   // the runner's position while it ran
    std::vector<MapPoint> shots;  // where it was when its tower fired
};

// The levels the content's progression plays, by scene name, in order.
std::vector<std::string> ProgressionScenes(const std::string& contentDir);
// Level `level` (1-based) of the content; throws std::runtime_error with one
// line when there is no such level or its layout cannot be read.
LevelMap ReadLevelMap(const std::string& contentDir, int level);

}  // namespace stackshot::app

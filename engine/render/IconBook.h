#pragma once
// Pictures for the user interface's sprites that are made from models: each
// entry names a sprite and holds the parts of its model (meshes in the model's
// own space, coloured as the scene draws them). The book only keeps these
// references, so a run without a screen needs nothing more; a renderer that
// draws turns each entry into a picture once, when it first sees it. A sprite
// named "<name>_grey" shows the picture of <name>, greyed. One per runtime
// (a runtime service); it draws nothing itself.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Matrix4.h"
#include "engine/renderdata/MeshKind.h"

namespace engine {

class GameObject;

struct IconPart {
    MeshKind mesh = MeshKind::Box;
    Matrix4 model;  // the unit mesh into the model's space
    Color color = Color::White();
};

struct IconModel {
    std::vector<IconPart> parts;
    // Seen from -z looking along +z, with +y up, after this turn; the picture
    // frames the model's bounds.
    Quaternion turn = Quaternion::Identity();
};

class IconBook {
public:
    struct Entry {
        std::string sprite;
        IconModel model;
        int version = 0;  // bumped each time the entry's model changes
    };

    // Adds or replaces `sprite`'s model (replacing it with an equal one changes nothing).
    void Add(std::string sprite, IconModel model);
    // The entry a sprite name shows, "_grey" names included; null for other sprites.
    const Entry* Find(std::string_view sprite) const;
    std::span<const Entry> entries() const { return entries_; }

    // The meshes of `root` and everything below it, inactive parts included, in
    // `root`'s own space.
    static IconModel FromObject(const GameObject& root, Quaternion turn = Quaternion::Identity());

    static constexpr std::string_view kGreySuffix = "_grey";
    // `sprite` without its "_grey" suffix, and whether it had one.
    static std::string_view Base(std::string_view sprite, bool* grey = nullptr);

private:
    std::vector<Entry> entries_;
};

}  // namespace engine

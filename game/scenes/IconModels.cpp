#include "game/scenes/IconModels.h"

#include <string>

#include "engine/render/IconBook.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/StickmanData.h"
#include "game/stickmen/Stickman.h"
#include "game/stickmen/StickmanBody.h"

namespace stackshot {
namespace {

using engine::Color;
using engine::IconModel;
using engine::IconPart;
using engine::Matrix4;
using engine::MeshKind;
using engine::Quaternion;
using engine::Vector3;

// A weapon lies across its picture from lower left to upper right, a little
// rolled about its length so that its sides show.
const Quaternion kWeaponTurn = Quaternion::Euler(0, 0, 40) * Quaternion::Euler(0, -90, 0) * Quaternion::Euler(0, 0, 25);
// The glyphs lean back a little: flat shapes, yet lit like the rest of the game.
const Quaternion kGlyphTurn = Quaternion::Euler(-12, 14, 0);

IconPart Piece(MeshKind mesh, Vector3 at, Vector3 size, int rgb, Vector3 degrees = {}) {
    return {mesh, Matrix4::TRS(at, Quaternion::Euler(degrees), size), Color::FromRgb(rgb)};
}

// An arrow pointing up.
IconModel Evolution() {
    constexpr int kGold = 0xffeb3b;
    return {{Piece(MeshKind::Box, {0, -0.25f, 0}, {0.34f, 0.9f, 0.2f}, kGold),
             Piece(MeshKind::Box, {-0.22f, 0.28f, 0}, {0.3f, 0.78f, 0.2f}, kGold, {0, 0, -45}),
             Piece(MeshKind::Box, {0.22f, 0.28f, 0}, {0.3f, 0.78f, 0.2f}, kGold, {0, 0, 45})},
            kGlyphTurn};
}

// Three stickmen side by side, the middle one in front.
IconModel Capacity() {
    IconModel m{{}, kGlyphTurn};
    for (float x : {-0.5f, 0.5f, 0.0f}) {
        const float z = x == 0 ? -0.2f : 0;
        const float k = x == 0 ? 1.15f : 1;
        m.parts.push_back(Piece(MeshKind::Sphere, {x, 0.38f * k, z}, Vector3{0.3f, 0.3f, 0.3f} * k, 0xffffff));
        m.parts.push_back(Piece(MeshKind::Capsule, {x, -0.2f * k, z}, Vector3{0.34f, 0.72f, 0.3f} * k, 0xe3f2fd));
    }
    return m;
}

// Three bullets flying right, one after another.
IconModel FireRate() {
    IconModel m{{}, kGlyphTurn};
    for (float y : {0.36f, 0.0f, -0.36f}) {
        const float x = y == 0 ? 0.15f : -0.05f;
        m.parts.push_back(Piece(MeshKind::Cylinder, {x, y, 0}, {0.24f, 0.55f, 0.24f}, 0xffb300, {0, 0, 90}));
        m.parts.push_back(Piece(MeshKind::Sphere, {x + 0.27f, y, 0}, {0.24f, 0.24f, 0.24f}, 0xff7043));
        m.parts.push_back(Piece(MeshKind::Box, {x - 0.52f, y, 0}, {0.3f, 0.05f, 0.05f}, 0xffffff));
    }
    return m;
}

// A stack of coins seen a little from above.
IconModel Income() {
    IconModel m{{}, Quaternion::Euler(28, 0, 0)};
    for (int i = 0; i < 4; ++i)
        m.parts.push_back(Piece(MeshKind::Cylinder,
                                {0.06f * static_cast<float>(i % 2), -0.36f + 0.2f * static_cast<float>(i), 0},
                                {0.86f, 0.17f, 0.86f}, i % 2 ? 0xffca28 : 0xffb300));
    return m;
}

// A gear wheel facing the viewer, with a hole in the middle.
IconModel Gear() {
    IconModel m{{Piece(MeshKind::Cylinder, {0, 0, 0}, {0.72f, 0.2f, 0.72f}, 0xeceff1, {90, 0, 0}),
                 Piece(MeshKind::Cylinder, {0, 0, -0.06f}, {0.3f, 0.2f, 0.3f}, 0x2d3436, {90, 0, 0})},
                Quaternion::Identity()};
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth; ++i) {
        const float degrees = 360.0f * static_cast<float>(i) / kTeeth;
        const Quaternion q = Quaternion::Euler(0, 0, degrees);
        m.parts.push_back(
            {MeshKind::Box, Matrix4::TRS(q * Vector3{0, 0.4f, 0}, q, {0.2f, 0.24f, 0.2f}), Color::FromRgb(0xeceff1)});
    }
    return m;
}

// A hand pointing up with its forefinger.
IconModel Finger() {
    return {{Piece(MeshKind::Capsule, {-0.06f, 0.22f, 0}, {0.22f, 0.72f, 0.22f}, 0xffe0bd),
             Piece(MeshKind::Capsule, {0.12f, -0.22f, 0}, {0.52f, 0.56f, 0.34f}, 0xffd1a4),
             Piece(MeshKind::Capsule, {-0.2f, -0.18f, -0.05f}, {0.16f, 0.36f, 0.16f}, 0xffe0bd, {0, 0, 40})},
            kGlyphTurn};
}

}  // namespace

void AddIconModels(const Stickman& stickman) {
    auto& book = engine::Runtime::Current().Service<engine::IconBook>();
    for (const StickmanBody* body : stickman.Bodies()) {
        if (!body || !body->Data() || body->Data()->Icon.empty()) continue;
        const engine::Transform* weapon = body->gameObject().transform().Find("Weapon");
        if (!weapon) continue;
        // The weapon as it is held, without the hand's offset.
        book.Add(body->Data()->Icon, engine::IconBook::FromObject(weapon->gameObject(), kWeaponTurn));
    }
    book.Add("upgrade_evolution", Evolution());
    book.Add("upgrade_capacity", Capacity());
    book.Add("upgrade_firerate", FireRate());
    book.Add("upgrade_income", Income());
    book.Add("gear", Gear());
    book.Add("finger", Finger());
}

}  // namespace stackshot

#pragma once
// Lets a hit object say where a bullet's hit effect belongs instead of its own
// transform: a gate points at its centre object, an amphora group at the first
// piece of its current amphora (or at the amphora once no piece is left).
namespace engine {
class Transform;
}

namespace stackshot {

class IHitRedirect {
public:
    struct Target {
        engine::Transform* transform = nullptr;  // null: keep the hit transform
        bool atPiece = false;                    // the effect plays at the target itself
    };
    virtual ~IHitRedirect() = default;
    virtual Target HitEffectTarget() = 0;
};

}  // namespace stackshot

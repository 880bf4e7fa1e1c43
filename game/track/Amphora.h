#pragma once
// One jar of an amphora stack. It holds its share of the stack's health and a
// shell of pieces that crack off in order as damage comes in; every point of
// damage raises the player's capacity at the rate of the jar's place in the
// stack and refreshes the current minigame area's sign.
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace stackshot {

class AmphoraParent;
class AmphoraPiece;

class Amphora : public engine::Component {
public:
    static constexpr float kActivateSeconds = 0.2f;

    bool useAutoOrdered = false;                   // take the order from autoOrdered
    std::vector<AmphoraPiece*> pieces;             // still attached, in breaking order
    std::vector<AmphoraPiece*> autoOrdered;        // filled by GetPiecesOrdered
    engine::GameObject* solidPiece = nullptr;      // the intact model
    engine::GameObject* fracturedPiece = nullptr;  // the model made of pieces
    engine::Vector3 targetScale{1, 1, 1};          // grown to when exposed

    const std::vector<AmphoraPiece*>& Pieces() const { return pieces; }
    AmphoraParent* Parent() const { return parent; }
    float Health() const { return health; }
    float PieceBreakThreshold() const { return pieceBreakThreshold; }
    float BreakDamage() const { return breakDamage; }
    int Index() const { return index; }
    bool IsBroken() const { return broken; }

    // Authoring step: every piece below the jar (inactive ones too), highest
    // top edge first, so that pieces crack off from the top.
    void GetPiecesOrdered();

    void Init(AmphoraParent& parent, float health, int index);
    void Activate();
    void TakeDamage(float damage);
    // A piece that broke off leaves the list.
    void RemovePiece(const AmphoraPiece& piece);

private:
    // Capacity and the current area's sign, at this jar's rate.
    void Credit(float damage) const;
    void Break(float overDamage);
    void BreakFirstPiece();

    AmphoraParent* parent = nullptr;
    float health = 0;
    float pieceBreakThreshold = 0;
    float breakDamage = 0;
    int index = 0;
    bool broken = false;
};

}  // namespace stackshot

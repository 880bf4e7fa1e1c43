/*
 * Takes an enemy from its first bullet to its removal. An accepted bullet costs one point,
 * refreshes the label and leads to CheckDeath, which at zero plays the death effects and arms a
 * countdown. Update polls that countdown and switches the object off when it runs out.
 */
#include "game/track/Enemy.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/pool/PoolManager.h"
#include "game/core/Needed.h"

namespace stackshot {
namespace {
void TakeEffect(const char* pool, engine::Vector3 position) {
    if (auto* pools = Needed<PoolManager>("Enemy", "PoolManager")) pools->GetFromPool(pool, position);
}
}  // namespace

void Enemy::OnEnable() { ShowHealth(); }

void Enemy::Update() {
    if (removal.Reached()) gameObject().SetActive(false);
}

void Enemy::OnBulletEntered(float, engine::GameObject& bullet) {
    // Keeps the death sequence from running twice: at zero, another point would be clamped back to
    // zero and reach CheckDeath again. The late bullet is not used up either.
    if (enemyHealth <= 0) return;
    Damage(1);
    bullet.SetActive(false);
    TakeEffect("HitFX", transform().position() + engine::Vector3{0, 2, 0});
}

void Enemy::Damage(int damage) {
    if (animator) animator->SetTrigger("Hit");
    enemyHealth = engine::Mathf::Clamp(enemyHealth - damage, 0, MaxHealth);
    ShowHealth();
    CheckDeath();
}

void Enemy::CheckDeath() {
    if (enemyHealth > 0) return;
    const engine::Vector3 position = transform().position();
    if (healthText) {
        if (auto* display = healthText->transform().parent()) display->gameObject().SetActive(false);
    }
    TakeEffect("EnemyDieFX", position + engine::Vector3{0, 3, 0});
    if (money) {
        money->gameObject().SetActive(true);
        // Detached from the enemy, so the pickup stays in play when the enemy's object is switched
        // off.
        money->SetParent(nullptr);
        engine::tween::Jump(*money, position + engine::Vector3{0, 0, 10}, 3, 1, 0.35f);
    }
    if (animator) {
        animator->ResetTrigger("Hit");  // the fall takes the killing bullet's flinch's place
        animator->SetTrigger("Die");
    }
    if (auto* collider = gameObject().GetComponent<engine::Collider>()) collider->SetEnabled(false);
    removal.Start(RemoveDelay);
}

void Enemy::ShowHealth() {
    if (healthText) healthText->text = std::to_string(enemyHealth);
}

}  // namespace stackshot

/*
 * Shows and hides one weapon model in steps. Activate pops the mesh up to full size, Deactivate
 * hides the mesh but lets its particles fade, and Disappear switches the whole object off.
 */
#include "game/stickmen/BulletModel.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/Tuning.h"

namespace stackshot {

void BulletModel::Init() {
    if (initialized) return;
    initialized = true;
    // Found once, inactive ones too: the model is usually hidden when first asked.
    gameObject().GetComponentsInChildren(particles, true);
}

void BulletModel::Activate() {
    Init();
    gameObject().SetActive(true);
    if (!model) return;
    model->SetActive(true);
    model->transform().SetLocalScale({0.1f, 0.1f, 0.1f});
    const float time = Tuning().BulletScaleUpTime;
    // A pooled model may be shown again mid-growth; two tweens would fight over its scale.
    scaleTween.Kill();
    scaleTween =
        engine::tween::Scale(model->transform(), engine::Vector3{1, 1, 1}, time).SetEase(engine::tween::Ease::OutCubic);
}

void BulletModel::Deactivate() {
    Init();
    scaleTween.Kill();
    if (model) model->SetActive(false);
    // Ends emission only, children included, so particles already in the air live out their time.
    for (auto* p : particles) p->Stop(true, engine::ParticleStopBehavior::StopEmitting);
}

void BulletModel::Disappear() { gameObject().SetActive(false); }

}  // namespace stackshot

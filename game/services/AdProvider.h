#pragma once
// The advertising layer: an exchangeable provider asset behind the ads controller.
#include <functional>

#include "engine/assets/Asset.h"
#include "game/core/MonoSingleton.h"

namespace stackshot {

class AdProvider : public engine::Asset {
public:
    virtual void ShowInterstitial() = 0;
    virtual void ShowRewarded(std::function<void()> onRewarded) = 0;
};

// The publisher's provider. Its SDK is not part of this build: both calls do nothing.
class KestunAdProvider : public AdProvider {
public:
    void ShowInterstitial() override {}
    void ShowRewarded(std::function<void()>) override {}
};

class AdsController : public MonoSingleton<AdsController> {
public:
    AdProvider* adProvider = nullptr;
    void ShowInterstitial() {
        if (adProvider) adProvider->ShowInterstitial();
    }
    void ShowRewarded(std::function<void()>) {}
};

}  // namespace stackshot

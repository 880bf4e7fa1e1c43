#pragma once
// The advertising layer: an exchangeable provider asset behind the ads controller.
#include <functional>

#include "engine/assets/Asset.h"
#include "engine/base/Log.h"
#include "game/core/MonoSingleton.h"

namespace stackshot {

class AdProvider : public engine::Asset {
public:
    virtual void ShowInterstitial() = 0;
    virtual void ShowRewarded(std::function<void()> onRewarded) = 0;
};

// The publishers' providers. Their SDKs are not part of this build: both calls do nothing.
class KestunAdProvider : public AdProvider {
public:
    void ShowInterstitial() override {}
    void ShowRewarded(std::function<void()>) override {}
};

class QuorvAdProvider : public AdProvider {
public:
    void ShowInterstitial() override {}
    void ShowRewarded(std::function<void()>) override {}
};

class AdsController : public MonoSingleton<AdsController> {
public:
    AdProvider* adProvider = nullptr;
    // Asked for between levels, before the next one loads.
    void ShowInterstitial() {
        if (adProvider) adProvider->ShowInterstitial();
        else engine::Log::Error("AdsController: no ad provider set");
    }
    // Nothing in the game offers rewarded advertisements.
    void ShowRewarded(std::function<void()>) {}
};

}  // namespace stackshot

#pragma once
// The reporting layer: an exchangeable reporter asset that the analytics handler
// forwards the run's start, loss and win to. A reporter's set-up step is its
// asset's OnEnable (run once its load has completed); it does nothing by default.
#include "engine/assets/Asset.h"

namespace stackshot {

class Reporter : public engine::Asset {
public:
    virtual void OnGameStart() = 0;
    virtual void OnGameLost() = 0;
    virtual void OnGameWon() = 0;
};

// Reporters that send nothing, for publishers whose services this build leaves out.
class QuietReporter : public Reporter {
public:
    void OnGameStart() override {}
    void OnGameLost() override {}
    void OnGameWon() override {}
};

class QuorvReporter final : public QuietReporter {};
class SecondPublisherReporter final : public QuietReporter {};
class ThirdPublisherReporter final : public QuietReporter {};

}  // namespace stackshot

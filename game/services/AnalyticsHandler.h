#pragma once
// Forwards the run's start, win and loss from the event bus to the reporter in use.
#include "engine/scene/Component.h"

namespace stackshot {

class Reporter;

class AnalyticsHandler : public engine::Component {
public:
    Reporter* reporter = nullptr;

    // Subscribes on the first enable only: the bus keeps its subscriptions for
    // the scene's life, so enabling again must not report every event twice.
    void OnEnable() override;

private:
    bool subscribed = false;
};

}  // namespace stackshot

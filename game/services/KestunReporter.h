#pragma once
// The publisher's reporter: each run's start, loss and win is a level report for
// the publisher's analytics (level started / failed / completed) followed by a
// progression event for game analytics (start / fail / complete of "Level{n}"),
// with the level shown to the player. The SDKs are not part of this build: the
// reports go to the analytics log (see AnalyticsLog.h).
#include <string>

#include "game/services/Reporter.h"

namespace stackshot {

class KestunReporter final : public Reporter {
public:
    // The set-up step: game analytics is initialised, then hears the ad
    // mediation's impression revenue. Without the SDKs there is no more to it.
    void OnEnable() override { isSetUp = true; }
    bool IsSetUp() const { return isSetUp; }

    // The current runtime's analytics log and collector (AnalyticsLog.h), set by the app.
    static void SetLogPath(const std::string& path);
    static void SetCollectorUrl(const std::string& url);

    void OnGameStart() override;
    void OnGameLost() override;
    void OnGameWon() override;

private:
    enum class Outcome { Start, Fail, Complete };
    void Report(Outcome outcome);
    bool isSetUp = false;
};

}  // namespace stackshot

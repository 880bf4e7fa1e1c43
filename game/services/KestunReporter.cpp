/*
 * Turns each of the three game events into two log lines through the shared Report. Both lines
 * carry the same level, read once, and go out in a fixed order, so they take consecutive sequence
 * numbers. The static setters only pass on to AnalyticsLog.
 */
#include "game/services/KestunReporter.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "game/levels/LevelManager.h"
#include "game/services/AnalyticsLog.h"

namespace stackshot {

void KestunReporter::SetLogPath(const std::string& path) { AnalyticsLog::SetLogPath(path); }
void KestunReporter::SetCollectorUrl(const std::string& url) { AnalyticsLog::SetCollectorUrl(url); }

void KestunReporter::OnGameStart() { Report(Outcome::Start); }
void KestunReporter::OnGameLost() { Report(Outcome::Fail); }
void KestunReporter::OnGameWon() { Report(Outcome::Complete); }

void KestunReporter::Report(Outcome outcome) {
    auto* levels = LevelManager::Instance();
    // Without a level neither line is sent, so the pair is never split here.
    if (!levels || !levels->levelSystem) {
        engine::Log::Error("KestunReporter: no level manager to read the level from");
        return;
    }
    // The level the player sees, read at the moment of the report.
    const int level = levels->GetCurrentLevelIndex();
    // Both tables are indexed by the value of Outcome and must keep its order: Fail is 1, which
    // gives level_failed and fail.
    static constexpr const char* kLevelReport[] = {"level_started", "level_failed", "level_completed"};
    static constexpr const char* kStatus[] = {"start", "fail", "complete"};
    const auto i = static_cast<int>(outcome);
    // The publisher's analytics first, then game analytics.
    AnalyticsLine publisher;
    publisher.Add("kind", kLevelReport[i]).Add("level", level).Add("sdk", "publisher");
    AnalyticsLog::Send(publisher);
    char progression[32];
    // For level 7 this gives Level7. The longest 32-bit number takes 11 characters, so with the
    // prefix and the null it needs 17 of the 32.
    std::snprintf(progression, sizeof progression, "Level%d", level);
    AnalyticsLine game;
    game.Add("kind", "progression").Add("level", level).Add("progression", progression).Add("sdk", "game-analytics");
    game.Add("status", kStatus[i]);
    AnalyticsLog::Send(game);
}

}  // namespace stackshot

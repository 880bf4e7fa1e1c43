#include "game/services/KestunReporter.h"

#include <nlohmann/json.hpp>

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
    if (!levels || !levels->levelSystem) {
        engine::Log::Error("KestunReporter: no level manager to read the level from");
        return;
    }
    // The level the player sees, read at the moment of the report.
    const int level = levels->GetCurrentLevelIndex();
    static constexpr const char* kLevelReport[] = {"level_started", "level_failed", "level_completed"};
    static constexpr const char* kStatus[] = {"start", "fail", "complete"};
    const auto i = static_cast<int>(outcome);
    // The publisher's analytics first, then game analytics.
    AnalyticsLog::Send({{"sdk", "publisher"}, {"kind", kLevelReport[i]}, {"level", level}});
    AnalyticsLog::Send({{"sdk", "game-analytics"},
                        {"kind", "progression"},
                        {"status", kStatus[i]},
                        {"progression", "Level" + std::to_string(level)},
                        {"level", level}});
}

}  // namespace stackshot

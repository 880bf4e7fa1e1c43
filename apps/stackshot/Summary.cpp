#include "apps/stackshot/Summary.h"

#include <sstream>

#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GameStatus.h"
#include "game/levels/LevelManager.h"
#include "game/ui/InGamePanel.h"
#include "game/ui/UIManager.h"

namespace stackshot::app {

nlohmann::ordered_json BuildSummary() {
    nlohmann::ordered_json s;
    if (auto* levels = LevelManager::Instance(); levels && levels->levelSystem) {
        auto* ls = levels->levelSystem;
        s["chapter"] = ls->CurrentChapterIndex();
        s["level"] = ls->CurrentLevelIndexInChapter();
        s["absoluteLevel"] = ls->CurrentLevelIndex();
        s["displayLevel"] = ls->VirtualLevelIndexForUI() + 1;
    }
    s["status"] = ToString(GameStatus::CurrentStatus());
    if (auto* ui = UIManager::Instance()) {
        auto* inGame = dynamic_cast<InGamePanel*>(ui->GetPanel(PanelType::InGame));
        if (inGame && inGame->levelText) s["levelText"] = inGame->levelText->text;
        nlohmann::json shown = nlohmann::json::array();
        for (auto* p : ui->allPanels)
            if (p->gameObject().activeSelf()) shown.push_back(ToString(p->Type()));
        s["panels"] = shown;
    }
    nlohmann::ordered_json prefs;
    for (auto& e : engine::Prefs::Store().Entries())
        std::visit([&](auto& v) { prefs[e.key] = v; }, e.value);
    s["prefs"] = prefs;
    return s;
}

std::string FormatSummary(const nlohmann::ordered_json& s) {
    std::ostringstream out;
    out << "Stackshot headless summary\n";
    if (s.contains("displayLevel"))
        out << "  level shown     " << s["displayLevel"] << "  (chapter " << s["chapter"] << ", level " << s["level"]
            << " in chapter, absolute " << s["absoluteLevel"] << ")\n";
    if (s.contains("levelText")) out << "  in-game text    " << s["levelText"].get<std::string>() << "\n";
    out << "  run status      " << s["status"].get<std::string>() << "\n";
    if (s.contains("panels")) {
        out << "  panels shown    ";
        for (auto& p : s["panels"]) out << p.get<std::string>() << " ";
        out << "\n";
    }
    out << "  stored values\n";
    for (auto& [k, v] : s["prefs"].items()) out << "    " << k << " = " << v.dump() << "\n";
    return out.str();
}

}  // namespace stackshot::app

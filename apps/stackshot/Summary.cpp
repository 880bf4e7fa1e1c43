/*
 * Gathers the state of the running game into one ordered JSON object and renders such an object as
 * text. BuildSummary asks each manager in turn and leaves out the keys of those that have no
 * instance; TrackSummary adds the run counters. FormatSummary works from the JSON alone and never
 * touches the game, so the key names are the contract between the two: one renamed on the building
 * side must be renamed on the printing side as well.
 */
#include "apps/stackshot/Summary.h"

#include <cmath>
#include <sstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GameStatus.h"
#include "game/core/RunStats.h"
#include "game/finish/FinishManager.h"
#include "game/levels/LevelManager.h"
#include "game/progression/Currency.h"
#include "game/progression/PlayerStats.h"
#include "game/progression/UpgradePart.h"
#include "game/runner/Player.h"
#include "game/core/StickmanData.h"
#include "game/stickmen/ShotStats.h"
#include "game/stickmen/Stickman.h"
#include "game/stickmen/StickmanManager.h"
#include "game/track/GateType.h"
#include "game/ui/InGamePanel.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiSummary.h"

namespace stackshot::app {

namespace {
// Four decimals are plenty for a person and keep float noise out of the report.
double R(float v) { return std::round(static_cast<double>(v) * 10000.0) / 10000.0; }

// What the track gave the player in this process.
nlohmann::ordered_json TrackSummary() {
    const RunStats& run = RunStats::Get();
    nlohmann::ordered_json gates = nlohmann::ordered_json::object();
    for (const GateTypeEntry& entry : kGateTypes) {
        const int t = static_cast<int>(entry.type);
        // A gate type's enum value is its index in both arrays. Types that were never passed are
        // left out, so a run without gates gives an empty object, which the text shows as "none".
        if (run.gatesPassed[t] > 0)
            gates[std::string(entry.shown)] = {{"passed", run.gatesPassed[t]}, {"value", R(run.gateValues[t])}};
    }
    nlohmann::ordered_json payouts = nlohmann::ordered_json::array();
    for (const auto& [area, stickmen] : run.payouts) payouts.push_back({{"area", area}, {"stickmen", stickmen}});
    nlohmann::ordered_json t;
    t["gates"] = gates;
    t["capacityFromAmphorae"] = R(run.amphoraCapacity);
    t["minigamePayouts"] = payouts;
    t["hexagonsDestroyed"] = run.hexagonsDestroyed;
    t["finishMoney"] = R(run.finishMoney);
    // Read from the stored preferences rather than from the run counters, so it may come from an
    // earlier run; 0 when nothing is stored.
    t["highScore"] = R(engine::Prefs::GetFloat("HIGHSCORE", 0));
    // Where this level's sign stands (it moves there over half a second).
    if (auto* finish = FinishManager::Instance(); finish && finish->highScoreSign)
        t["highScoreSignZ"] = R(finish->highScoreSign->localPosition().z);
    return t;
}
}  // namespace

nlohmann::ordered_json BuildSummary() {
    nlohmann::ordered_json s;
    // All four level keys are written together or not at all, which lets FormatSummary test for
    // displayLevel alone.
    if (auto* levels = LevelManager::Instance(); levels && levels->levelSystem) {
        auto* ls = levels->levelSystem;
        s["chapter"] = ls->CurrentChapterIndex();
        s["level"] = ls->CurrentLevelIndexInChapter();
        s["absoluteLevel"] = ls->CurrentLevelIndex();
        // The index counts from 0 and the player sees levels from 1, so index 4 is reported as
        // level 5.
        s["displayLevel"] = ls->VirtualLevelIndexForUI() + 1;
    }
    s["status"] = ToString(GameStatus::CurrentStatus());
    if (auto* ui = UIManager::Instance()) {
        // The cast gives null both for a missing panel and for one of another class, so a single
        // test below covers the two cases.
        auto* inGame = dynamic_cast<InGamePanel*>(ui->GetPanel(PanelType::InGame));
        if (inGame && inGame->levelText) s["levelText"] = inGame->levelText->text;
        nlohmann::json shown = nlohmann::json::array();
        for (auto* p : ui->allPanels)
            if (p->gameObject().activeSelf()) shown.push_back(ToString(p->Type()));
        s["panels"] = shown;
    }
    // R keeps four decimals: 12.34567 is scaled to 123456.7, rounded to 123457 and reported as
    // 12.3457.
    if (auto* currency = Currency::Instance()) s["currency"] = R(currency->CurrentCurrency());
    // Created as an array so that content without upgrade tracks reports an empty list; a
    // default-constructed value would be null.
    nlohmann::ordered_json upgrades = nlohmann::ordered_json::array();
    for (auto* track : engine::AssetDatabase::Main().LoadAll<UpgradePart>())
        upgrades.push_back({{"saveKey", track->saveKey},
                            {"name", track->UpgradeName()},
                            {"level", track->CurrentLevel()},
                            {"value", R(track->Value())},
                            {"price", R(track->CurrentPrice())}});
    s["upgrades"] = upgrades;
    if (auto* player = Player::Instance()) {
        auto p = player->transform().position();
        s["player"] = {{"x", R(p.x)}, {"y", R(p.y)}, {"z", R(p.z)}};
    }
    if (auto* stats = PlayerStats::Instance()) {
        s["stats"] = {{"evolution", R(stats->Evolution())},
                      {"evolutionLevel", stats->EvolutionLevel()},
                      {"evolutionPercent", R(stats->EvolutionPercent())},
                      {"capacity", R(stats->Capacity())},
                      {"capacityLevel", stats->CapacityLevel()},
                      {"capacityPercent", R(stats->CapacityPercent())},
                      {"fireRate", R(stats->FireRate())},
                      {"fireRange", R(stats->FireRange())},
                      {"income", R(stats->Income())}};
    }
    if (auto* tower = StickmanManager::Instance()) {
        nlohmann::ordered_json members = nlohmann::ordered_json::array();
        // A stickman without data is still listed, with age 0, so the list stays as long as the
        // count beside it.
        for (auto* st : tower->Stickmen())
            members.push_back(
                {{"age", st->Data() ? st->Data()->Age : 0}, {"place", st->TowerIndex()}, {"range", R(st->Range())}});
        s["tower"] = {{"count", tower->Stickmen().size()}, {"stickmen", members}};
    }
    // Created as an object for the same reason as the upgrade list: with no hits it is empty, not
    // null.
    nlohmann::ordered_json hits = nlohmann::ordered_json::object();
    for (auto& [kind, count] : ShotStats::Hits()) hits[kind] = count;
    s["shots"] = {{"fired", ShotStats::FiredCount()}, {"hits", hits}};
    s["track"] = TrackSummary();
    s["ui"] = UiSummary();
    // Stays null until the first key is set, so an empty store is reported as null; items() walks
    // a null value as if it were empty, and the text then lists nothing.
    nlohmann::ordered_json prefs;
    // Each entry holds one of several value types, and the visit stores it under its key as the
    // JSON type that matches. These values do not go through R, so they appear unrounded.
    for (auto& e : engine::Prefs::Store().Entries()) std::visit([&](auto& v) { prefs[e.key] = v; }, e.value);
    s["prefs"] = prefs;
    return s;
}

// The summary is const here, and the const operator[] of nlohmann's JSON cannot add a missing key:
// reading an absent one is undefined behaviour. Every key that BuildSummary may leave out is
// therefore tested with contains first. The status, shots, upgrades and prefs keys are read
// directly because BuildSummary always writes them, so a summary put together elsewhere must have
// them too.
std::string FormatSummary(const nlohmann::ordered_json& s) {
    std::ostringstream out;
    out << "Stackshot headless summary\n";
    if (s.contains("displayLevel"))
        out << "  level shown     " << s["displayLevel"] << "  (chapter " << s["chapter"] << ", level " << s["level"]
            << " in chapter, absolute " << s["absoluteLevel"] << ")\n";
    // Taking the string out prints the bare text; streaming the JSON value itself would add quotes
    // and escapes.
    if (s.contains("levelText")) out << "  in-game text    " << s["levelText"].get<std::string>() << "\n";
    out << "  run status      " << s["status"].get<std::string>() << "\n";
    if (s.contains("panels")) {
        out << "  panels shown    ";
        for (auto& p : s["panels"]) out << p.get<std::string>() << " ";
        out << "\n";
    }
    if (s.contains("currency")) out << "  currency        " << s["currency"].dump() << "\n";
    // The height is left out of the text; the JSON keeps it as y.
    if (s.contains("player"))
        out << "  player at       x " << s["player"]["x"].dump() << ", z " << s["player"]["z"].dump() << "\n";
    if (s.contains("stats")) {
        auto& st = s["stats"];
        out << "  stats           age " << st["evolutionLevel"] << ", capacity " << st["capacityLevel"] << ", fire rate "
            << st["fireRate"].dump() << " s, range " << st["fireRange"].dump() << ", income " << st["income"].dump() << "\n";
    }
    if (s.contains("tower")) {
        out << "  tower           " << s["tower"]["count"] << " stickmen, ages";
        for (auto& st : s["tower"]["stickmen"]) out << " " << st["age"];
        out << "\n";
    }
    if (s.contains("track")) {
        auto& t = s["track"];
        out << "  gates passed    ";
        if (t["gates"].empty()) out << "none";
        // Each gate type prints as its name, the number of passes and the value in brackets: 2
        // passes with a value of 1.5 end in "x2 (1.5)".
        for (auto& [name, g] : t["gates"].items()) out << name << " x" << g["passed"] << " (" << g["value"].dump() << ") ";
        out << "\n  amphorae        +" << t["capacityFromAmphorae"].dump() << " capacity\n";
        out << "  minigames       ";
        if (t["minigamePayouts"].empty()) out << "none";
        for (auto& p : t["minigamePayouts"]) out << p["area"].get<std::string>() << " paid " << p["stickmen"] << " ";
        out << "\n  finish field    " << t["hexagonsDestroyed"] << " hexagons destroyed, $" << t["finishMoney"].dump()
            << " picked up, high score z " << t["highScore"].dump() << "\n";
    }
    out << "  shots           " << s["shots"]["fired"] << " fired";
    // Continues the line begun above, one part for each kind that was hit: 10 shots with 4 hits on
    // a single kind read "10 fired, 4 on" and that kind's name.
    for (auto& [kind, count] : s["shots"]["hits"].items()) out << ", " << count << " on " << kind;
    out << "\n";
    for (auto& u : s["upgrades"])
        out << "  upgrade         " << u["name"].get<std::string>() << ": level " << u["level"] << ", value "
            << u["value"].dump() << ", price " << u["price"].dump() << "\n";
    out << "  stored values\n";
    // dump() keeps the quotes around strings, so a stored text "5" can be told from a stored
    // number 5.
    for (auto& [k, v] : s["prefs"].items()) out << "    " << k << " = " << v.dump() << "\n";
    return out.str();
}

}  // namespace stackshot::app

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetError.h"
#include "engine/base/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/boot/Boot.h"
#include "game/boot/ContentChecks.h"
#include "game/boot/LevelChecks.h"
#include "tests/fuzz/FuzzTargets.h"

namespace stackshot::test {
namespace {
namespace fs = std::filesystem;

// A copy of the game's content for the process, and where each asset's file is.
struct ContentCopy {
    fs::path dir;
    std::map<std::string, fs::path> byStem;

    ContentCopy() {
        dir = fs::temp_directory_path() / ("stackshot-fuzz-content-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::copy(STACKSHOT_CONTENT_DIR, dir, fs::copy_options::recursive);
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            if (entry.path().extension() == ".json") byStem[entry.path().stem().string()] = entry.path();
    }
    ~ContentCopy() {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

}  // namespace

int ContentFile(const std::uint8_t* data, std::size_t size) {
    static ContentCopy content;
    const std::string input(reinterpret_cast<const char*>(data), size);

    // The file the input stands in for: the one of its name, else a new one. An
    // input of odd length goes beside the content even so, so that two assets of
    // one name meet as well.
    fs::path target = content.dir / "fuzz.json";
    const auto json = nlohmann::json::parse(input, nullptr, /*allow_exceptions=*/false);
    if (size % 2 == 0 && json.is_object() && json.contains("name") && json["name"].is_string()) {
        const auto it = content.byStem.find(json["name"].get<std::string>());
        if (it != content.byStem.end()) target = it->second;
    }
    const bool replaces = fs::exists(target);
    const std::string original = replaces ? ReadAll(target) : "";
    WriteAll(target, input);

    const bool logWas = engine::Log::Enabled();
    engine::Log::SetEnabled(false);  // the level checks count logged errors themselves
    {
        engine::Runtime runtime;  // its in-memory prefs and caches go with it
        try {
            // What the validator does: each file on its own, then the rules between them.
            engine::AssetDatabase each;
            RegisterAssetTypes(each);
            if (each.Validate(content.dir).empty()) {
                engine::AssetDatabase db;
                RegisterAssetTypes(db);
                db.LoadDirectory(content.dir);
                if (CheckContent(db).refused.empty()) CheckLevelScenes(db);
            }
        } catch (const engine::AssetError&) {}
    }
    engine::Log::SetEnabled(logWas);

    if (replaces) WriteAll(target, original);
    else fs::remove(target);
    return 0;
}

}  // namespace stackshot::test

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/prefs/SqlitePrefsStore.h"
#include "tests/fuzz/FuzzTargets.h"

namespace stackshot::test {
namespace {

// One scratch file for the process, on a memory file system where there is one.
const std::string& ScratchPath() {
    static const std::string path =
        (std::filesystem::is_directory("/dev/shm") ? std::string("/dev/shm")
                                                   : std::filesystem::temp_directory_path().string()) +
        "/stackshot-fuzz-prefs-" + std::to_string(getpid()) + ".db";
    return path;
}

void RemoveScratch(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(path + suffix);
}

}  // namespace

int PrefsFile(const std::uint8_t* data, std::size_t size) {
    const std::string& path = ScratchPath();
    RemoveScratch(path);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        engine::SqlitePrefsStore store(path);
        // What the game does with a store: read every key as every type, change one.
        for (const auto& entry : store.Entries()) {
            store.GetInt(entry.key);
            store.GetFloat(entry.key);
            store.GetString(entry.key);
        }
        store.BeginGroup();
        store.SetFloat("currency", 1);
        store.SetInt("level", 2);
        store.EndGroup();
    } catch (const engine::PrefsError&) {}
    RemoveScratch(path);
    return 0;
}

}  // namespace stackshot::test

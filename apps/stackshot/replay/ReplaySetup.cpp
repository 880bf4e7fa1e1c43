/*
 * Turns a recording into the start of a run. OpenReplay loads it and compares its content, build
 * and safe area with the present ones; of these only other content can stop it, the rest is just
 * reported. From the Replay it returns, ReplayedOptions and ReplayedStore derive what the new
 * session is made with.
 */
#include "apps/stackshot/replay/ReplaySetup.h"

#include <cstdio>

#include "apps/stackshot/Options.h"
#include "apps/stackshot/replay/BuildVersion.h"
#include "apps/stackshot/replay/ContentHash.h"
#include "engine/prefs/MemoryPrefsStore.h"

namespace stackshot::app {

std::optional<Replay> OpenReplay(const Options& o) {
    Replay replay = LoadReplay(o.replayPath);
    const std::string content = ContentHash(o.contentDir);
    if (replay.content != content) {
        if (!o.allowOtherContent) {
            std::fprintf(stderr,
                         "stackshot: the replay %s was recorded with other content (%s, this is %s): not playing it "
                         "(--allow-other-content plays it anyway)\n",
                         o.replayPath.c_str(), replay.content.c_str(), content.c_str());
            return std::nullopt;
        }
        std::fprintf(stderr,
                     "stackshot: the replay %s was recorded with other content (%s, this is %s): it may play differently\n",
                     o.replayPath.c_str(), replay.content.c_str(), content.c_str());
    }
    if (const std::string build = BuildVersion(); replay.build != build)
        std::fprintf(stderr,
                     "stackshot: the replay %s was recorded by another build (%s, this is %s): it may play differently\n",
                     o.replayPath.c_str(), replay.build.c_str(), build.c_str());
    // Compared only when a safe area was given outright, so a default one raises no message.
    // Nothing is changed here: ReplayedOptions puts the recorded one in.
    if (const Options::Insets& r = replay.safeArea; o.safeInsetsGiven && o.safeInsets != r)
        std::fprintf(stderr,
                     "stackshot: the replay %s was recorded with the safe area %d,%d,%d,%d (given %d,%d,%d,%d): playing "
                     "the recorded one\n",
                     o.replayPath.c_str(), r.top, r.bottom, r.left, r.right, o.safeInsets.top, o.safeInsets.bottom,
                     o.safeInsets.left, o.safeInsets.right);
    return replay;
}

// Works on a copy. The recorded time step is not part of it; the caller takes that from
// `replay.step`.
Options ReplayedOptions(const Options& o, const Replay& replay) {
    Options run = o;
    run.seed = replay.seed;
    run.width = replay.width;
    run.height = replay.height;
    run.safeInsets = replay.safeArea;
    return run;
}

std::unique_ptr<engine::PrefsStore> ReplayedStore(const Replay& replay) {
    auto store = std::make_unique<engine::MemoryPrefsStore>();
    for (const auto& e : replay.prefs)
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // The setter follows the type the entry holds, so an int is stored as an int
                // again. Whatever is neither int nor float goes to SetString, which a further
                // value type would have to be kept out of.
                if constexpr (std::is_same_v<T, int>) store->SetInt(e.key, v);
                else if constexpr (std::is_same_v<T, float>) store->SetFloat(e.key, v);
                else store->SetString(e.key, v);
            },
            e.value);
    return store;
}

}  // namespace stackshot::app

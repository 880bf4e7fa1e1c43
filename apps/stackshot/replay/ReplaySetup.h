#pragma once
// Setting a run up from a recording: opening it, saying when it was made with
// other content or by another build, and the options and preference store the
// recorded run started with.
#include <memory>
#include <optional>

#include "apps/stackshot/replay/ReplayFile.h"

namespace engine {
class PrefsStore;
}

namespace stackshot::app {

struct Options;

// The recording of --replay. A recording made by another build is said in one
// line on standard error and played; one made with other content is refused in
// one line (nothing returned) unless --allow-other-content lets it play, which
// is said in one line too; so is a --safe-area other than the recorded one,
// which is played. Throws ReplayError for a file that cannot be read.
std::optional<Replay> OpenReplay(const Options& options);

// The options of the recorded run: its seed, screen and safe area; the rest as given.
Options ReplayedOptions(const Options& options, const Replay& replay);
// A store in memory holding what the recorded run's store held at its start:
// a replay neither depends on nor changes the preference file.
std::unique_ptr<engine::PrefsStore> ReplayedStore(const Replay& replay);

}  // namespace stackshot::app

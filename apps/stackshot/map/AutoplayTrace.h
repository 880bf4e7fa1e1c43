#pragma once
// The autoplay's way over one level, for its map: a headless run on the
// deterministic clock from a fresh player standing at that level (nothing
// bought, no money), until that run ends. It notes the runner's position while
// it runs and where it was each time the tower fired. Only watches: the run is
// the one `--autoplay` would play from there.
#include "apps/stackshot/map/LevelMap.h"

namespace stackshot::app {

struct Options;

// Fills `map.path` and `map.shots`; the run's seed is `options.seed`.
void TraceAutoplay(const Options& options, LevelMap& map);

}  // namespace stackshot::app

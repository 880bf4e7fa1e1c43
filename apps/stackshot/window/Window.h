#pragma once
namespace stackshot::app {
struct Options;
// Plays the game in a desktop window until it is closed (Escape) or --seconds
// have passed. With --screenshot, renders --seconds of game time
// on the deterministic clock at 60 frames a second and writes the last frame as
// a PNG. With no display to open a window on (and no screenshot asked for),
// plays headless. The exit status.
int RunWindow(const Options& options);
}  // namespace stackshot::app

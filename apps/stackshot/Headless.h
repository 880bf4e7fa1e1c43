#pragma once
namespace stackshot::app {
struct Options;
// Runs the game without a window on the deterministic clock; the exit status.
int RunHeadless(const Options& options);
}  // namespace stackshot::app

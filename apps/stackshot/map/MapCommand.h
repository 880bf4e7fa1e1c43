#pragma once
namespace stackshot::app {
struct Options;
// `stackshot map`: a level's map to --out, or every level's into --all; the exit status.
int RunMap(const Options& options);
}  // namespace stackshot::app

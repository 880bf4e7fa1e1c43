#pragma once
// `stackshot map LEVEL --out FILE.svg` and `stackshot map --all DIR`: a level's
// map (MapSvg), with the autoplay's way over it, written where asked; with
// --all one file a level, DIR/Level<N>.svg, N counted as the progression plays.
namespace stackshot::app {
struct Options;
// The exit status; a failure is said in one line on standard error.
// `argv0`: how this program was started, should its own file not be found.
int RunMap(const Options& options, const char* argv0);
}  // namespace stackshot::app

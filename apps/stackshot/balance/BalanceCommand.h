#pragma once
// `stackshot balance --levels N --seeds A-B [--jobs J] --out DIR [--compare
// OTHER_CONTENT]`: the autoplay over every seed (BalanceRuns) written as
// DIR/index.html (BalancePage); with --compare the same seeds again over a
// second content directory, drawn beside the first.
namespace stackshot::app {
struct Options;
// The exit status; a failure is said in one line on standard error.
// `argv0`: how this program was started, should its own file not be found.
int RunBalance(const Options& options, const char* argv0);
}  // namespace stackshot::app

#pragma once
namespace stackshot::app {
struct Options;
// `stackshot balance`: the autoplay over many seeds, as a page of charts; the exit status.
int RunBalance(const Options& options, const char* argv0);
}  // namespace stackshot::app

#pragma once
namespace stackshot::app {
struct Options;
// Loads every asset and level of the content and prints each problem as one line.
int RunValidate(const Options& options);
}  // namespace stackshot::app

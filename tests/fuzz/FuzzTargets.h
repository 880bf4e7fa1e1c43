#pragma once
// The fuzz targets' entry points: each takes one input, runs it through the real
// code as the game would meet it, and returns 0. A refusal with the usual error
// is a pass; anything else that escapes (a crash, a sanitizer report, another
// exception) is a fault. The libFuzzer programs (make fuzz) and the regression
// test of the inputs kept in tests/fuzz/regressions/ call the same functions.
#include <cstddef>
#include <cstdint>

namespace stackshot::test {

// One content file (any asset type, a level layout) in place of the content
// file of the same name (inputs of even length), or beside the content; the
// content is then loaded and checked as the validator does.
int ContentFile(const std::uint8_t* data, std::size_t size);
// A headless script.
int Script(const std::uint8_t* data, std::size_t size);
// A preference file, opened and read by the game's store.
int PrefsFile(const std::uint8_t* data, std::size_t size);

}  // namespace stackshot::test

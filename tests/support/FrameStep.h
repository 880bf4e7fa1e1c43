#pragma once
// The frame the worlds of the tests step by: the deterministic clock's 60 frames
// a second. One definition, so a test may build on more than one world.
namespace stackshot::test {

inline constexpr float kFrame = 1.0f / 60.0f;

}  // namespace stackshot::test

#pragma once
// The spread patterns of the timer-driven shooter: one, two or three bullets.
#include <cstdint>

namespace stackshot {

enum class ShootType : int32_t { Single = 0, Double = 1, Triple = 2 };

}  // namespace stackshot

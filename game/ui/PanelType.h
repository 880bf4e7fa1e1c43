/*
 * Names the four kinds of panel and declares their text conversion.
 */
#pragma once
#include <cstdint>

namespace stackshot {

enum class PanelType : int32_t { Main = 0, InGame = 1, Success = 2, Fail = 3 };

const char* ToString(PanelType type);

}  // namespace stackshot

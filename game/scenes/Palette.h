#pragma once
// The user interface's colours, shared by every screen so the game looks like one game.
#include "engine/math/Color.h"

namespace stackshot::palette {

constexpr engine::Color kInk = engine::Color::FromRgb(0x1d2340);
constexpr engine::Color kGold = engine::Color::FromRgb(0xffd23f);
constexpr engine::Color kGreen = engine::Color::FromRgb(0x2ecc71);
constexpr engine::Color kRed = engine::Color::FromRgb(0xe74c3c);
constexpr engine::Color kOrange = engine::Color::FromRgb(0xff8a1f);
constexpr engine::Color kBlue = engine::Color::FromRgb(0x3498db);
constexpr engine::Color kPurple = engine::Color::FromRgb(0x9b59b6);
constexpr engine::Color kPink = engine::Color::FromRgb(0xff4f9a);
constexpr engine::Color kGrey = engine::Color(0.25f, 0.25f, 0.3f, 0.65f);

}  // namespace stackshot::palette

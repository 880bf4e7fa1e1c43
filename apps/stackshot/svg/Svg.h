#pragma once
// Writing SVG by hand for the designers' pictures (level maps, balance charts):
// text made safe to stand in an element or an attribute, and numbers written
// the same way on every machine. It draws nothing itself.
#include <string>

namespace stackshot::app::svg {

// `text` with &, <, >, " and ' replaced by their entities.
std::string Escape(const std::string& text);
// A coordinate or a value: at most `decimals` decimals, trailing zeros dropped,
// never "-0"; whatever the locale.
std::string Num(double value, int decimals = 2);

}  // namespace stackshot::app::svg

/*
 * Both overloads end in one assignment to the label, skipped while `text` is null.
 */
#include "game/wiring/Text.h"

#include "engine/ui/Text.h"

namespace stackshot::framework {

void Text::SetText(int number) { SetText(std::to_string(number)); }

void Text::SetText(std::string_view value) {
    if (text) text->text.assign(value);
}

}  // namespace stackshot::framework

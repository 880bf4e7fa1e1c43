/*
 * Turns a panel type into its enumerator's name, or "?" for a value outside the four.
 */
#include "game/ui/PanelType.h"

namespace stackshot {

const char* ToString(PanelType type) {
    switch (type) {
        case PanelType::Main: return "Main";
        case PanelType::InGame: return "InGame";
        case PanelType::Success: return "Success";
        case PanelType::Fail: return "Fail";
    }
    return "?";
}

}  // namespace stackshot

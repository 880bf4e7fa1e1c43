/*
 * Fills the asset list from the "managers" entry in content.
 */
#include "game/core/Managers.h"

#include "engine/assets/JsonReader.h"

namespace stackshot {

void LoadManagers(Managers& m, engine::JsonReader& reader) { reader.Reference("managers", m.managers); }

}  // namespace stackshot

/*
 * Logs one last line before turning the log off.
 */
#include "game/services/LogController.h"

#include "engine/base/Log.h"

namespace stackshot {

void RunLogController() {
    engine::Log::Info("Setting up logs");
    engine::Log::SetEnabled(false);
}

}  // namespace stackshot

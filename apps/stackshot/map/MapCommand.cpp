#include "apps/stackshot/map/MapCommand.h"
namespace stackshot::app {
int RunMap(const Options&) { return 1; }
}  // namespace stackshot::app

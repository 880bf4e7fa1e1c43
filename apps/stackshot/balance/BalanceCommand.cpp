#include "apps/stackshot/balance/BalanceCommand.h"
namespace stackshot::app {
int RunBalance(const Options&, const char*) { return 1; }
}  // namespace stackshot::app

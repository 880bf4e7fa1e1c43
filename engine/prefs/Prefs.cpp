#include "engine/prefs/Prefs.h"

#include "engine/runtime/Runtime.h"
#include "engine/prefs/MemoryPrefsStore.h"

namespace engine {
namespace {
// A runtime's store: the one the host installed, or an in-memory one of its own.
struct RuntimePrefs {
    MemoryPrefsStore own;
    PrefsStore* installed = nullptr;
};
}  // namespace

PrefsStore& Prefs::Store() {
    RuntimePrefs& prefs = Runtime::Get<RuntimePrefs>();
    return prefs.installed ? *prefs.installed : prefs.own;
}

void Prefs::Install(PrefsStore* store) { Runtime::Get<RuntimePrefs>().installed = store; }

}  // namespace engine

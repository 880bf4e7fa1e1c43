/*
 * Routes the static preference calls to the installed store, or to an in-memory one while none is
 * installed.
 */
#include "engine/prefs/Prefs.h"

#include "engine/prefs/MemoryPrefsStore.h"

namespace engine {
namespace {
// A function-local static is ready even for calls made during static initialisation.
PrefsStore*& Installed() {
    static PrefsStore* store = nullptr;
    return store;
}
}  // namespace

PrefsStore& Prefs::Store() {
    // Lives as long as the process, so its values survive installing and removing another store.
    static MemoryPrefsStore fallback;
    PrefsStore* store = Installed();
    return store ? *store : fallback;
}

void Prefs::Install(PrefsStore* store) { Installed() = store; }

}  // namespace engine

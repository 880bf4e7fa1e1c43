/*
 * Ties each service asset class to the type name it is registered under in the database. The
 * reporters and ad providers are registered by name alone.
 */
#include "game/services/ServiceRegistration.h"

#include "engine/assets/AssetDatabase.h"
#include "game/services/AdProvider.h"
#include "game/services/KestunReporter.h"
#include "game/services/QuorvIDConfig.h"
#include "game/services/Reporter.h"

namespace stackshot {

void RegisterServiceAssets(engine::AssetDatabase& db) {
    db.RegisterType<KestunReporter>("KestunReporter");
    db.RegisterType<QuorvReporter>("QuorvReporter");
    db.RegisterType<SecondPublisherReporter>("SecondPublisherReporter");
    db.RegisterType<ThirdPublisherReporter>("ThirdPublisherReporter");
    db.RegisterType<KestunAdProvider>("KestunAdProvider");
    db.RegisterType<QuorvAdProvider>("QuorvAdProvider");
    // The identifiers also pass a loader, since their fields are filled from JSON.
    db.RegisterType<QuorvIDConfig>("QuorvIDConfig", LoadQuorvIDConfig);
}

}  // namespace stackshot

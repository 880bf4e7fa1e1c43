#pragma once
// The identifiers the publisher's services are set up with: ad units per
// platform and format, the game-analytics keys and the social SDK's ids. Keys and
// tokens are per-game settings read from content; they are never logged or
// printed, and the content in the repository holds none. No game code reads them:
// they are there for the SDKs.
#include <string>

#include "game/core/SingletonScriptableObject.h"

namespace engine {
class JsonReader;
}

namespace stackshot {

class QuorvIDConfig : public SingletonScriptableObject<QuorvIDConfig> {
public:
    // Ad units: 16 lowercase hexadecimal digits each. The defaults are
    // placeholders, to be replaced by the units of the account in use.
    std::string IOSBannerID = "0000000000000001";
    std::string IOSInterstitialID = "0000000000000002";
    std::string IOSRewardedID = "0000000000000003";
    std::string AndroidBannerID = "0000000000000011";
    std::string AndroidInterstitialID = "0000000000000012";
    std::string AndroidRewardedID = "0000000000000013";

    // Game analytics.
    std::string IOSGameKey;
    std::string IOSSecretKey;
    std::string AndroidGameKey;
    std::string AndroidSecretKey;

    // The social SDK.
    std::string SocialAppID;
    std::string SocialClientToken;
};

// Reads every field as optional. A malformed value is reported by its field's
// name only, never with the value.
void LoadQuorvIDConfig(QuorvIDConfig& config, engine::JsonReader& reader);

// Whether `id` has the form of an ad unit.
bool IsAdUnitID(const std::string& id);

}  // namespace stackshot

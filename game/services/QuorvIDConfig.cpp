/*
 * Fills the config from JSON one field at a time, where a field that is missing or malformed keeps
 * the value it already had. Plain strings go through ReadQuiet; ad units also pass a format check
 * before they are stored.
 */
#include "game/services/QuorvIDConfig.h"

#include <algorithm>

#include "engine/assets/JsonReader.h"

namespace stackshot {
namespace {
// A string field, checked without echoing what it holds.
void ReadQuiet(const engine::JsonReader& r, std::string_view key, std::string& out) {
    if (!r.Has(key)) return;
    const auto& value = r.Json()[std::string(key)];
    r.Ignore(key);
    if (!value.is_string()) {
        r.Invalid(key, "expected a string");
        return;
    }
    out = value.get<std::string>();
}

void ReadAdUnit(const engine::JsonReader& r, std::string_view key, std::string& out) {
    // Works on a copy, so a rejected id never replaces the current one. If the key is absent, the
    // current value itself is checked, so a default must have the right form too.
    std::string id = out;
    ReadQuiet(r, key, id);
    if (!IsAdUnitID(id)) {
        r.Invalid(key, "expected 16 lowercase hexadecimal digits");
        return;
    }
    out = std::move(id);
}
}  // namespace

bool IsAdUnitID(const std::string& id) {
    // Both length and alphabet count: "0000000000000001" passes, while the same digits ending in
    // "A" fail, because uppercase is not accepted.
    return id.size() == 16 &&
           std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

void LoadQuorvIDConfig(QuorvIDConfig& c, engine::JsonReader& r) {
    ReadAdUnit(r, "IOSBannerID", c.IOSBannerID);
    ReadAdUnit(r, "IOSInterstitialID", c.IOSInterstitialID);
    ReadAdUnit(r, "IOSRewardedID", c.IOSRewardedID);
    ReadAdUnit(r, "AndroidBannerID", c.AndroidBannerID);
    ReadAdUnit(r, "AndroidInterstitialID", c.AndroidInterstitialID);
    ReadAdUnit(r, "AndroidRewardedID", c.AndroidRewardedID);
    ReadQuiet(r, "IOSGameKey", c.IOSGameKey);
    ReadQuiet(r, "IOSSecretKey", c.IOSSecretKey);
    ReadQuiet(r, "AndroidGameKey", c.AndroidGameKey);
    ReadQuiet(r, "AndroidSecretKey", c.AndroidSecretKey);
    ReadQuiet(r, "SocialAppID", c.SocialAppID);
    ReadQuiet(r, "SocialClientToken", c.SocialClientToken);
}

}  // namespace stackshot

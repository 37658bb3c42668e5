#pragma once

namespace services {

/// Store keys of the service layer's own saved values.
struct ZS_ServiceKeyname {
    /// Not the game's "keyNoAds": a separate entry.
    static constexpr const char* keyNoAds = "keyNoAd";
    static constexpr const char* keyPlayedGame = "keyPlayedGame";
    static constexpr const char* keyAcceptedGDPR = "keyAcceptedGDPR";
    static constexpr const char* keyVideoCount = "keyVideoCount";
    static constexpr const char* keyInterCount = "keyInterCount";
    static constexpr const char* keyCrossProductIndex = "keyCrossProductIndex";
};

}  // namespace services

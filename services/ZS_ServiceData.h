#pragma once

namespace services {

/// The service layer's saved values. Nothing is cached: every getter reads the store and every setter
/// writes it at once. Booleans are stored as 1 and 0 and read as true only for 1. Main thread only.
class ZS_ServiceData {
public:
    static bool noAds();
    static void noAds(bool value);
    /// Reserved; nothing reads or writes it.
    static bool playedGame();
    static void playedGame(bool value);
    static bool acceptedGDPR();
    static void acceptedGDPR(bool value);
    /// Rewarded videos watched, lifetime.
    static int videoCount();
    static void videoCount(int value);
    /// Interstitials watched, lifetime.
    static int interCount();
    static void interCount(int value);
    /// Position of the next cross-promoted product.
    static int crossProductIndex();
    static void crossProductIndex(int value);
};

}  // namespace services

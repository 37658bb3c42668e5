/*
 * Feeds ad events into the Admob service and checks what happens at once and what waits for the
 * main thread. A handler may write log lines straight away, while callbacks and ad counts go
 * through the dispatcher's queue and take effect in the next frame. AdmobWorld supplies the
 * running service, and Mark supplies callbacks that log the stored counts, which shows whether a
 * callback ran before or after the count went up. Other tests cover the choice of identifiers and
 * the consent passed to partners.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ServicesFixture.h"
#include "services/ZS_AdsController.h"
#include "services/ZS_MainThreadDispatcher.h"
#include "services/ZS_ServiceAdmob.h"
#include "services/ZS_ServiceData.h"

using services::ZS_AdsController;
using services::ZS_GameConfigAsset;
using services::ZS_ServiceAdmob;
using services::ZS_ServiceData;
using Strings = std::vector<std::string>;

namespace {

/// A world with a main-thread dispatcher and a started service root.
class AdmobWorld : public services_test::ServicesWorld {
public:
    // An empty config makes AddRoot create a default one. The log is cleared last so that start-up
    // lines do not show up in a test's expectations.
    explicit AdmobWorld(std::shared_ptr<ZS_GameConfigAsset> config = {}) {
        World().CreateObject("Dispatcher").AddComponent<services::ZS_MainThreadDispatcher>();
        auto& root = AddRoot(std::move(config));
        ad = &static_cast<ZS_AdsController&>(*root.adsController()).GetAdmob();
        log.Clear();
    }
    // The dispatcher's queue is shared between worlds, so steps still waiting get their frames
    // here, before this world goes.
    ~AdmobWorld() { ctx.Step(2); }

    ZS_ServiceAdmob* ad;
};

/// A callback that writes `what` with the ad counts, so that its place among the lines shows.
services::ZS_Action Mark(std::string what) {
    // `what` is copied into the callback, while the counts are read when it runs, which may be a
    // frame after the event.
    return [what] {
        engine::Log::Info("{} (videos {}, inters {})", what, ZS_ServiceData::videoCount(),
                          ZS_ServiceData::interCount());
    };
}

TEST(ServiceAdmob, WithoutTestIdsTheConfiguredIdentifiersStay) {
    auto config = std::make_shared<ZS_GameConfigAsset>();
    config->adsConfig.enableTestID = false;
    AdmobWorld services(config);
    // Comparing addresses shows that the service uses the configured object itself, not a copy of
    // it.
    EXPECT_EQ(&services.ad->AdsConfig(), &config->adsConfig);
}

TEST(ServiceAdmob, WithTestIdsTheSampleIdentifiersReplaceTheConfiguredOnes) {
    auto config = std::make_shared<ZS_GameConfigAsset>();
    config->adsConfig.bannerId.SetID("configured-banner");
    AdmobWorld services(config);
    const auto& ids = services.ad->AdsConfig();
    EXPECT_EQ(ids.admobAppID, "ca-app-pub-3940256099942544~3347511713");
    EXPECT_EQ(ids.bannerId.GetID(), "ca-app-pub-3940256099942544/6300978111");
    EXPECT_EQ(ids.interId.GetID(), "ca-app-pub-3940256099942544/1033173712");
    EXPECT_EQ(ids.rewardedId.GetID(), "ca-app-pub-3940256099942544/5224354917");
    EXPECT_EQ(ids.rewardedInterId.GetID(), "ca-app-pub-3940256099942544/5354046379");
    EXPECT_EQ(ids.nativeId.GetID(), "");
    EXPECT_EQ(ids.bannerId.iosID, "");
    EXPECT_TRUE(ids.enableTestID);
}

TEST(ServiceAdmob, TheFirstBannerLoadIsReportedOnce) {
    AdmobWorld services;
    auto& ad = *services.ad;
    ad.HandleAdLoaded();
    ad.HandleAdLoaded();
    ad.HandleAdOpened();
    // Two loads give two "HandleAdLoaded" lines but a single ad_banner_load event; the show event
    // is sent on opening.
    EXPECT_EQ(services.Lines(),
              (Strings{"HandleAdLoaded", "eventname: ad_banner_load\nad_banner_load_result: success",
                       "HandleAdLoaded", "HandleAdOpened", "eventname: ad_banner_show"}));
    EXPECT_FALSE(ad.IsLoadBannerError());
}

TEST(ServiceAdmob, EachEntryPointWritesItsLinesAndQueuesItsStepsInOrder) {
    struct Case {
        const char* what;
        void (ZS_ServiceAdmob::*event)();
        // When false, neither on-close callback is set, which checks that closing works without
        // them.
        bool extraStep;
        // Lines written during the call itself, before a frame has run.
        Strings now;
        // Lines written by the queued steps in the frame after the call.
        Strings nextFrame;
    };
    // For a closed video the queued order is on-close callback, count, close callback: "on close"
    // still reads videos 0 and "close" reads videos 1. A closed interstitial follows the same
    // order with its own count.
    const Case cases[] = {
        {"video closed, no extra step",
         &ZS_ServiceAdmob::HandleRewardedAdClosed,
         false,
         {"HandleRewardedAdClosed"},
         {"close (videos 1, inters 0)"}},
        {"video closed",
         &ZS_ServiceAdmob::HandleRewardedAdClosed,
         true,
         {"HandleRewardedAdClosed"},
         {"on close (videos 0, inters 0)", "close (videos 1, inters 0)"}},
        {"rewarded interstitial dismissed",
         &ZS_ServiceAdmob::HandleAdDidDismiss,
         true,
         {"HandleRewardedAdClosed", "Rewarded interstitial ad has dismissed presentation."},
         {"on close (videos 0, inters 0)", "close (videos 1, inters 0)"}},
        {"interstitial closed",
         &ZS_ServiceAdmob::HandleInterstitialClosed,
         true,
         {},
         {"on close (videos 0, inters 0)", "close (videos 0, inters 1)"}},
        {"interstitial opened",
         &ZS_ServiceAdmob::HandleInterstitialOpened,
         true,
         {"HandleInterstitialOpened"},
         {"open (videos 0, inters 0)"}},
        {"video opening",
         &ZS_ServiceAdmob::HandleRewardedAdOpening,
         true,
         {"HandleRewardedAdOpening"},
         {"open (videos 0, inters 0)"}},
        {"rewarded interstitial presented",
         &ZS_ServiceAdmob::HandleAdDidPresent,
         true,
         {"HandleRewardedAdOpening", "Rewarded interstitial ad has presented."},
         {"open (videos 0, inters 0)"}},
        {"interstitial loaded",
         &ZS_ServiceAdmob::HandleInterstitialLoaded,
         true,
         {},
         {"HandleInterstitialLoaded", "eventname: ad_inter_load\nad_inter_load_result: success"}},
        {"interstitial left the app", &ZS_ServiceAdmob::HandleInterstitialLeftApplication, true, {}, {}},
        {"video loaded", &ZS_ServiceAdmob::HandleRewardedAdLoaded, true, {"HandleRewardedAdLoaded"}, {}},
        {"banner closed", &ZS_ServiceAdmob::HandleAdClosed, true, {"HandleAdClosed"}, {}},
        {"banner left the app",
         &ZS_ServiceAdmob::HandleAdLeftApplication,
         true,
         {"HandleAdLeftApplication"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world per case brings a fresh store, so both counts start from 0 again.
        AdmobWorld services;
        auto& ad = *services.ad;
        ad.openAdsHandler = Mark("open");
        ad.closeAdsHandler = Mark("close");
        // No case expects this text, so a reward given by one of these events would fail the
        // comparison.
        ad.rewardVideoHandler = Mark("never: the reward");
        if (c.extraStep) {
            ad.actionVideoOnClose(Mark("on close"));
            ad.actionInterOnClose = Mark("on close");
        }
        services.log.Clear();
        (ad.*c.event)();
        EXPECT_EQ(services.Lines(), c.now);
        services.log.Clear();
        services.ctx.Step();
        EXPECT_EQ(services.Lines(), c.nextFrame);
    }
}

TEST(ServiceAdmob, EventsFromTheNetworksThreadReachTheMainThread) {
    AdmobWorld services;
    auto& ad = *services.ad;
    std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    ad.closeAdsHandler = [&] { ranOn = std::this_thread::get_id(); };
    std::thread network([&] { ad.HandleRewardedAdClosed(); });
    network.join();
    // The event has been handled on the network thread, yet the count waits for the queued step.
    EXPECT_EQ(ZS_ServiceData::videoCount(), 0);
    services.ctx.Step();
    EXPECT_EQ(ranOn, mainThread);
    EXPECT_EQ(ZS_ServiceData::videoCount(), 1);
}

TEST(ServiceAdmob, WithoutADispatcherTheStepsAreDroppedWithAnError) {
    AdmobWorld services;
    auto& ad = *services.ad;
    services.World().DestroyImmediate(*services.World().Find("Dispatcher"));
    bool closed = false;
    ad.closeAdsHandler = [&] { closed = true; };
    ad.HandleInterstitialClosed();
    services.ctx.Step();
    EXPECT_FALSE(closed);
    EXPECT_TRUE(services.log.Contains("HandleInterstitialClosed: no main-thread dispatcher"));
    // The count belongs to the dropped steps as well, so it stays at 0.
    EXPECT_EQ(ZS_ServiceData::interCount(), 0);
}

TEST(ServiceAdmob, TrackingTellsThePartnersOnlyWithStoredConsent) {
    AdmobWorld services;
    auto& ad = *services.ad;
    ad.EnableTracking();
    // Without stored consent the partners are told nothing, not even a refusal.
    EXPECT_TRUE(ad.MediationConsent().Calls().empty());
    EXPECT_EQ(services.Lines(), (Strings{"Enabled Admob Tracking"}));

    ZS_ServiceData::acceptedGDPR(true);
    services.log.Clear();
    ad.EnableTracking();
    EXPECT_EQ(ad.MediationConsent().Calls(),
              (Strings{"AppLovin.SetHasUserConsent(true)", "IronSource.SetConsent(true)",
                       "EngineAds.SetGDPRConsentMetaData(true)"}));
    EXPECT_EQ(services.Lines(), (Strings{"Enabled Admob Tracking"})) << "the partners write no lines";
}

}  // namespace

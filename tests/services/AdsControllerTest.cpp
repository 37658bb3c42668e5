/*
 * Checks when the ads controller allows an interstitial, what it counts and reports, and how it
 * hands video requests to its adapter. A test builds the services root from a config, moves the
 * clock with AdvanceTo and then reads the controller, the stored values or the log, where
 * analytics events appear as lines starting with "eventname:". Counters and the no-ads flag live
 * in the store and the game's level in GameData, so the pacing tests take a fresh ServicesWorld
 * for each case. Values meant to be there at start-up are written before the root is added.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "engine/store/Prefs.h"
#include "game/data/GameData.h"
#include "services/ZS_AdsController.h"
#include "services/ZS_AdsControllerBase.h"
#include "services/ZS_FirebaseEventManager.h"
#include "services/ZS_ServiceAdmob.h"
#include "services/ZS_ServiceData.h"

using services::ZS_AdsController;
using services::ZS_GameConfigAsset;
using services::ZS_ServiceData;
using Strings = std::vector<std::string>;

namespace {

class AdsController : public services_test::ServicesFixture {
protected:
    // The base pointer is cast without a check, which holds only while the root makes a
    // ZS_AdsController.
    ZS_AdsController& Start(std::shared_ptr<ZS_GameConfigAsset> config = {}) {
        return static_cast<ZS_AdsController&>(*AddRoot(std::move(config)).adsController());
    }
};

TEST(AdsPacing, EachCheckStopsAnInterstitialAtItsBoundary) {
    struct Case {
        const char* what;
        int firstShowSecond;
        int firstShowLevel;
        bool storedNoAds;
        int levelText;
        double time;
        bool shows;
    };
    // Both limits are inclusive: second 20 and level 3 pass, while 19.9 s or level 2 don't. With
    // both limits set to 0 a wait of 5 s still applies, so 4.75 s is refused and 5.0 s passes.
    const Case cases[] = {
        {"defaults, all checks pass", 20, 3, false, 3, 20.0, true},
        {"just below the first second", 20, 3, false, 3, 19.9, false},
        {"below the first level", 20, 3, false, 2, 20.0, false},
        {"well past both", 20, 3, false, 40, 300.0, true},
        {"no ads stops at once", 20, 3, true, 3, 20.0, false},
        {"the first wait of 5 s holds", 0, 0, false, 1, 4.75, false},
        {"the first wait of 5 s is over", 0, 0, false, 1, 5.0, true},
        {"a configured first second", 30, 3, false, 3, 29.75, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case keeps a stored no-ads flag or an advanced clock from leaking
        // into the next one.
        services_test::ServicesWorld services;
        if (c.storedNoAds) ZS_ServiceData::noAds(true);
        game::GameData::levelText(c.levelText);
        auto config = std::make_shared<ZS_GameConfigAsset>();
        config->remoteConfig.interFirstShowSecond = c.firstShowSecond;
        config->remoteConfig.interFirstShowLevel = c.firstShowLevel;
        auto& ads = static_cast<ZS_AdsController&>(*services.AddRoot(config).adsController());
        services.AdvanceTo(c.time);
        EXPECT_EQ(ads.CanShowInter(), c.shows);
        ads.ShowInter("level_win");  // bound to no ad network: nothing shows, nothing is written
        EXPECT_TRUE(services.Events().empty());
    }
}

TEST_F(AdsController, AWatchedVideoHoldsInterstitialsBackForTheVideoTimestep) {
    game::GameData::levelText(5);
    auto config = std::make_shared<ZS_GameConfigAsset>();
    config->remoteConfig.interVideoTimestep = 15;
    auto& ads = Start(config);
    // Second 30 and level 5 are past the default first-show limits, so from here on only the video
    // can hold an interstitial back.
    AdvanceTo(30);
    ASSERT_TRUE(ads.CanShowInter());
    ads.OnShowVideo();
    // The video was at 30 s and the timestep is 15 s: 44.75 is still inside the hold, and 45 is
    // the first moment that passes.
    AdvanceTo(44.75);
    EXPECT_FALSE(ads.CanShowInter());
    AdvanceTo(45);
    EXPECT_TRUE(ads.CanShowInter());
    // The asset's record is shared: a threshold changed there holds for the next video.
    config->remoteConfig.interVideoTimestep = 0;
    // With a timestep of 0 the hold is over in the same moment, so the check passes without moving
    // the clock.
    ads.OnShowVideo();
    EXPECT_TRUE(ads.CanShowInter());
}

TEST(AdsPacing, TheVideoTimestepHoldsToTheQuarterSecondAfterMonthsOfPlay) {
    // 2^23 s: a float clock there moves in whole seconds.
    for (double clockStart : {0.0, 8388608.0}) {
        SCOPED_TRACE(clockStart);
        services_test::ServicesWorld services(clockStart);
        game::GameData::levelText(5);
        auto config = std::make_shared<ZS_GameConfigAsset>();
        config->remoteConfig.interVideoTimestep = 15;
        auto& ads = static_cast<ZS_AdsController&>(*services.AddRoot(config).adsController());
        services.AdvanceTo(clockStart + 30);
        ads.OnShowVideo();
        // From 2^23 on, neighbouring floats are 1 apart, so this time would round up to 45 and end
        // the hold a quarter of a second early. The controller therefore has to keep its times in
        // double.
        services.AdvanceTo(clockStart + 44.75);
        EXPECT_FALSE(ads.CanShowInter());
        services.AdvanceTo(clockStart + 45);
        EXPECT_TRUE(ads.CanShowInter());
    }
}

TEST_F(AdsController, CountersSendCampaignEventsAtMultiplesOfFiveUpToFifty) {
    struct Case {
        int inter;
        int video;
        bool isVideo;
        Strings events;
    };
    // The view is counted first, then its own count and the total of both kinds are each tested: a
    // multiple of 5 up to 50 sends an event. With 5 inter and 4 video, one more inter makes 6 and
    // a total of 10, so only the total reports. With 11 and 39, one more video makes 40 and a
    // total of 51, so only the video count does.
    const Case cases[] = {
        {0, 0, false, {}},
        {4, 0, false, {"eventname: campaign_ad_inter_view_5", "eventname: campaign_ad_total_view_5"}},
        {49, 0, false, {"eventname: campaign_ad_inter_view_50", "eventname: campaign_ad_total_view_50"}},
        {54, 0, false, {}},
        {5, 4, false, {"eventname: campaign_ad_total_view_10"}},
        {0, 4, true, {"eventname: campaign_ad_video_view_5", "eventname: campaign_ad_total_view_5"}},
        {3, 6, true, {"eventname: campaign_ad_total_view_10"}},
        {11, 39, true, {"eventname: campaign_ad_video_view_40"}},
        {0, 54, true, {}},
    };
    auto& ads = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inter << " inter, " << c.video << " video, " << c.isVideo);
        // One controller serves all cases, so both counters are set anew, and the log is cleared
        // just before the call to leave only that call's events.
        ZS_ServiceData::interCount(c.inter);
        ZS_ServiceData::videoCount(c.video);
        log.Clear();
        if (c.isVideo)
            ads.OnShowVideo();
        else
            ads.OnShowInter();
        EXPECT_EQ(Events(), c.events);
        // The bool adds as 0 or 1, so exactly one of the two counters must have grown.
        EXPECT_EQ(ZS_ServiceData::interCount(), c.inter + !c.isVideo);
        EXPECT_EQ(ZS_ServiceData::videoCount(), c.video + c.isVideo);
    }
}

TEST_F(AdsController, TheRewardedShownCountStopsAtEight) {
    auto& ads = Start();
    std::vector<int> counts;
    for (int i = 0; i < 10; ++i) {
        ads.OnShowVideo();
        // The fallback of -1 can't be mistaken for a count, so a missing entry would show in the
        // result.
        counts.push_back(engine::Prefs::GetInt("keyname_rewarded_shown_count", -1));
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 8, 8}));
    // Only the rewarded entry stops at 8; the plain video count goes on to 10.
    EXPECT_EQ(ZS_ServiceData::videoCount(), 10);
}

TEST_F(AdsController, RemovingAdsIsStoredAndReloaded) {
    auto& ads = Start();
    EXPECT_FALSE(ads.isNoAds);
    ads.OnRemoveAds();
    EXPECT_TRUE(ads.isNoAds);
    EXPECT_EQ(engine::Prefs::GetInt("keyNoAd", 0), 1);
    EXPECT_FALSE(game::GameData::noAds()) << "the game's own entry is another one";
    // This changes the store behind the controller's back; RefreshNoAds then has to read the entry
    // again into isNoAds.
    ZS_ServiceData::noAds(false);
    ads.RefreshNoAds();
    EXPECT_FALSE(ads.isNoAds);
}

TEST_F(AdsController, AVideoRequestHandsItsCallbacksToTheAdapterAndCallsNone) {
    auto& ads = Start();
    Strings calls;
    auto& admob = ads.GetAdmob();
    // The flag is cleared first so that the check below proves the request itself set it.
    admob.isVideoRewarded = false;
    ads.ShowVideo(
        "skip_level", [&] { calls.push_back("open"); }, [&] { calls.push_back("close"); },
        [&] { calls.push_back("rewarded"); });
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(admob.isVideoRewarded);
    EXPECT_EQ(admob.screenRewarded, "skip_level");
    // The test plays the ad network's part and calls the stored handlers itself, which shows that
    // each callback landed in its own slot.
    admob.openAdsHandler();
    admob.closeAdsHandler();
    admob.rewardVideoHandler();
    EXPECT_EQ(calls, (Strings{"open", "close", "rewarded"}));

    ads.ShowVideoWithLoading(
        nullptr, [&] { calls.push_back("close 2"); }, nullptr);
    // The null callbacks must replace the handlers of the first request, or a later video would
    // run the old ones. This call takes no screen name, so the earlier one stays.
    EXPECT_FALSE(admob.openAdsHandler);
    EXPECT_FALSE(admob.rewardVideoHandler);
    EXPECT_EQ(admob.screenRewarded, "skip_level");
}

TEST_F(AdsController, ResumingAfterTheVideoOnlyClearsItsFlag) {
    auto& ads = Start();
    ads.GetAdmob().ShowVideo();
    EXPECT_TRUE(ads.isVideoShowed);
    // Going into the pause leaves the flag alone; only the return from it clears the flag, so that
    // coming back from a video isn't taken for an ordinary resume.
    ads.OnPauseChanged(true);
    EXPECT_TRUE(ads.isVideoShowed);
    ads.OnPauseChanged(false);
    EXPECT_FALSE(ads.isVideoShowed);
    ads.OnPauseChanged(false);  // a pause of its own: asks for an interstitial, which shows nothing
    EXPECT_FALSE(ads.isVideoShowed);
}

TEST_F(AdsController, TheBaseVideoCompletesAtOnceWithItsEventsInOrder) {
    AddRoot();
    // Start-up lines are dropped here, because the whole log is compared below.
    log.Clear();
    services::ZS_AdsControllerBase base;
    // Each callback writes a log line, so callbacks and events end up in one list and their order
    // can be compared. The captured pointer is to a string literal, which outlives the lambda.
    auto mark = [](const char* what) { return [what] { engine::Log::Info(what); }; };
    base.ShowVideo("shop", mark("open"), mark("close"), mark("rewarded"));
    EXPECT_EQ(Lines(), (Strings{"open", "eventname: ad_video_show\nscreen_name: shop", "close", "rewarded",
                                "eventname: ad_video_reward\nscreen_name: shop"}));

    log.Clear();
    // Without callbacks the same two events are still sent, in the same order.
    base.ShowVideo("win", nullptr, nullptr, nullptr);
    EXPECT_EQ(Lines(), (Strings{"eventname: ad_video_show\nscreen_name: win",
                                "eventname: ad_video_reward\nscreen_name: win"}));
}

}  // namespace

/*
 * Checks the timing of the popup shown while a video loads. Opening it shows "Loading..." and
 * starts two timed steps: the not-ready text and its event after 3 seconds, and closing 1.5
 * seconds later. Opening again restarts both steps, and closing cancels them. Times are counted
 * from the moment of opening, because the fixture has already run frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "services/ZS_VideoLoadingPopup.h"

using services::ZS_VideoLoadingPopup;
using Strings = std::vector<std::string>;

namespace {

class VideoLoadingPopup : public services_test::ServicesFixture {
protected:
    VideoLoadingPopup() {
        AddRoot();
        auto& holder = World().CreateObject("VideoLoading");
        panel = &World().CreateObject("Panel", &holder.GetTransform());
        panel->SetActive(false);
        title = &World().CreateObject("Title", &panel->GetTransform()).AddComponent<engine::Text>();
        popup = &holder.AddComponent<ZS_VideoLoadingPopup>();
        popup->txtTitle = title;
        ctx.Step();
        log.Clear();
    }

    engine::Object* panel;
    engine::Text* title;
    ZS_VideoLoadingPopup* popup;
};

TEST_F(VideoLoadingPopup, SaysNotReadyAfterThreeSecondsAndClosesOneAndAHalfLater) {
    EXPECT_EQ(ZS_VideoLoadingPopup::instance(World()), popup);
    double opened = World().GetTime().time;
    popup->DisplayVideoLoading(true);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(title->text, "Loading...");
    // The last 0.25 s frame before the limit, so the change is pinned to the frame that reaches 3
    // seconds.
    AdvanceTo(opened + 2.75);
    EXPECT_EQ(title->text, "Loading...");
    AdvanceTo(opened + 3);
    EXPECT_EQ(title->text, "Reward is not ready\nTry again");
    EXPECT_EQ(Events(), (Strings{"eventname: popup_video_not_ready"}));
    AdvanceTo(opened + 4.25);
    EXPECT_TRUE(panel->ActiveSelf());
    AdvanceTo(opened + 4.5);
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(VideoLoadingPopup, OpeningAgainRestartsTheWaitAndClosingCancelsIt) {
    double opened = World().GetTime().time;
    popup->DisplayVideoLoading(true);
    AdvanceTo(opened + 2);
    popup->DisplayVideoLoading(true);
    // The first opening's steps were due at 3 and 4.5 seconds and this is past both; the second
    // opening, at 2, moves them to 5 and 6.5.
    AdvanceTo(opened + 4.75);
    EXPECT_EQ(title->text, "Loading...") << "the first pair of steps was cancelled";
    EXPECT_TRUE(panel->ActiveSelf());
    AdvanceTo(opened + 5);
    EXPECT_EQ(Events().size(), 1u);
    AdvanceTo(opened + 6.5);
    EXPECT_FALSE(panel->ActiveSelf());

    popup->DisplayVideoLoading(true);
    popup->DisplayVideoLoading(false);
    EXPECT_FALSE(panel->ActiveSelf());
    // Far past both delays, so a step that survived the closing would have added a second event.
    AdvanceTo(opened + 20);
    EXPECT_EQ(Events().size(), 1u);
    EXPECT_EQ(title->text, "Loading...");
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/VideoBackend.h"
#include "engine/audio/VideoPlayer.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "services/ZS_CrossController.h"
#include "services/ZS_ServiceData.h"

using services::ZS_CrossController;
using Strings = std::vector<std::string>;

namespace {

// Decodes nothing: records which files were opened and gives one blank frame per 1/15 s.
class RecordingBackend : public engine::VideoBackend {
public:
    std::unique_ptr<engine::VideoDecoder> Open(const std::filesystem::path& file, std::string&) override {
        // Only the file name is kept, so the expectations do not depend on the folder the assets
        // lie in.
        opened.push_back(file.filename().string());
        return std::make_unique<Frames>();
    }
    Strings opened;

private:
    struct Frames : engine::VideoDecoder {
        std::optional<double> Next(engine::Sprite& frame, std::string&) override {
            frame.width = frame.height = 1;
            frame.EditPixels().assign(4, 0);
            // The time is taken before the index moves on: 0 for the first frame, 1/15 for the
            // second. A frame comes back on every call, so this decoder never runs out by itself.
            return double(index++) / 15;
        }
        // The assignment yields 0, so the result is always true, and the next frame is at time 0
        // again.
        bool Rewind(std::string&) override { return (index = 0) == 0; }
        double Length() const override { return 3; }
        int index = 0;
    };
};

class CrossController : public services_test::ServicesFixture {
protected:
    CrossController() {
        auto config = std::make_shared<services::ZS_GameConfigAsset>();
        for (int i = 1; i <= 3; ++i)
            config->crossPromotionConfigData.crossProducts.push_back({"Game " + std::to_string(i),
                                                                      "com.example.g" + std::to_string(i),
                                                                      "Video/cross_" + std::to_string(i)});
        AddRoot(config);
        World().SetVideo(&backend);
        auto& panel = World().CreateObject("Panel");
        preview = &World().CreateObject("Preview", &panel.GetTransform());
        name = &World().CreateObject("Name", &panel.GetTransform()).AddComponent<engine::Text>();
        video = &panel.AddComponent<engine::VideoPlayer>();
        video->started.Add([this](engine::VideoPlayer&) { ++started; });
        cross = &panel.AddComponent<ZS_CrossController>([&](ZS_CrossController& c) {
            c.gameConfig = config;
            c.videoPlayer = video;
            c.objPreview = preview;
            c.txtProductName = name;
        });
        // Gives the new components their first frame; what was logged until then is cleared, so
        // that Events() holds only what the test causes.
        ctx.Step();
        log.Clear();
    }
    // The backend is a member of this class and is destroyed before the world, which belongs to
    // the base class. Taking the pointer back first keeps the world from holding a dangling one.
    ~CrossController() override { World().SetVideo(nullptr); }

    RecordingBackend backend;
    engine::Object* preview;
    engine::Text* name;
    engine::VideoPlayer* video;
    ZS_CrossController* cross;
    int started = 0;
};

// Two showings in one frame: the second product is the one named, playing and stored past; the
// first one's clip stops at once, so the preview that appears is the second one's.
TEST_F(CrossController, ASecondShowingBeforeTheFirstClipStartedPlaysTheNextProductsClip) {
    EXPECT_EQ(ZS_CrossController::instance.Get(), cross);
    cross->OnShow();
    cross->OnShow();
    // No frame has run since the two calls: name, stored index and events have already moved on,
    // while the preview still waits for a clip to start.
    EXPECT_FALSE(preview->ActiveSelf());
    EXPECT_EQ(name->text, "Game 2");
    EXPECT_EQ(services::ZS_ServiceData::crossProductIndex(), 2);
    EXPECT_EQ(Events(), (Strings{"eventname: cross_promotion_show\ngame_id: com.example.g1",
                                 "eventname: cross_promotion_show\ngame_id: com.example.g2"}));
    ctx.Step();
    EXPECT_EQ(backend.opened, (Strings{"cross_1.webm", "cross_2.webm"}));
    EXPECT_EQ(video->clipPath, "Video/cross_2");
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(preview->ActiveSelf());
    cross->OnHide();
    EXPECT_FALSE(video->IsPlaying());
    EXPECT_FALSE(preview->ActiveSelf());
}

}  // namespace

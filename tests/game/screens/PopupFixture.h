#pragma once

#include <string>

#include "SceneTestContext.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScene.h"
#include "game/screens/PopupAnimation.h"

namespace screens_test {

/// A popup on a full-screen canvas (1080 x 1920, one unit a pixel): a root rect at anchored x 40, a
/// backdrop image and a content panel at anchored (0, 300). The popup starts inactive, so that its
/// fields can be set before it is created; Open() activates it. Callbacks go to the journal as
/// "start:1", "completed:0", "animationCompleted:1" and so on.
struct PopupFixture {
    testing_support::UiScene ui;
    testing_support::Journal journal;
    engine::Object& root = ui.Add("Popup", ui.Root(), {40, 0}, {1080, 1920});
    engine::Image& background =
        ui.Add("Background", root.GetTransform(), {0, 0}, {1080, 1920}).AddComponent<engine::Image>();
    engine::Object& panel = ui.Add("Content", root.GetTransform(), {0, 300}, {600, 400});
    engine::RectTransform& content = static_cast<engine::RectTransform&>(panel.GetTransform());
    game::PopupAnimation& popup = AddPopup();

    game::PopupAnimation& AddPopup() {
        root.SetActive(false);
        auto& p = root.AddComponent<game::PopupAnimation>();
        p.background = &background;
        p.content = &content;
        auto note = [this](std::string name) {
            return [this, name](bool value) { journal.Add(name + ":" + (value ? "1" : "0")); };
        };
        p.onAnimationStart = note("start");
        p.onCompleted = note("completed");
        p.onAnimationCompleted = note("animationCompleted");
        return p;
    }
    void Open() { root.SetActive(true); }
    void Step(int frames = 1) { ui.Step(frames); }
    /// Steps whole frames of 1/60 s.
    void StepSeconds(double seconds) { Step(int(seconds * 60 + 0.5)); }
    float ContentX() const { return content.AnchoredPosition().x; }
    float ContentY() const { return content.AnchoredPosition().y; }
    float BackgroundAlpha() const { return background.Color().a; }
};

}  // namespace screens_test

#include "app/host/PlaceholderAdPanels.h"

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

constexpr int canvasSortOrder = 1000;

std::size_t Index(PlaceholderAdPanels::Panel panel) { return static_cast<std::size_t>(panel); }

engine::Object& Rect(engine::World& world, const char* name, engine::Object& parent, glm::vec2 anchorMin,
                     glm::vec2 anchorMax) {
    auto transform = std::make_unique<engine::RectTransform>();
    transform->SetAnchorMin(anchorMin);
    transform->SetAnchorMax(anchorMax);
    transform->SetSizeDelta({0, 0});
    return world.CreateObject(name, &parent.GetTransform(), std::move(transform));
}

// A coloured box with a centred label.
engine::Object& Box(engine::World& world, const char* name, engine::Object& parent, glm::vec2 anchorMin,
                    glm::vec2 anchorMax, glm::vec4 colour, const char* label) {
    engine::Object& box = Rect(world, name, parent, anchorMin, anchorMax);
    box.AddComponent<engine::Image>().SetColor(colour);
    engine::Object& caption = Rect(world, "Label", box, {0, 0}, {1, 1});
    auto& text = caption.AddComponent<engine::Text>();
    text.text = label;
    text.fontSize = 40;
    text.alignment = engine::Text::Alignment::MiddleCenter;
    text.SetRaycastTarget(false);
    return box;
}

engine::Object& ButtonBox(engine::World& world, const char* name, engine::Object& parent, glm::vec2 anchorMin,
                          glm::vec2 anchorMax, const char* label, std::function<void()> onClick) {
    engine::Object& box = Box(world, name, parent, anchorMin, anchorMax, {0.9f, 0.9f, 0.9f, 1}, label);
    box.AddComponent<engine::Button>().onClick.Add(std::move(onClick));
    return box;
}

}  // namespace

PlaceholderAdPanels::PlaceholderAdPanels(engine::World& w, std::function<void(const std::string&)> onVideo)
    : world(w), onVideoResult(std::move(onVideo)) {}

PlaceholderAdPanels::~PlaceholderAdPanels() {
    // The buttons call back into this object: they go with it.
    if (root) world.DestroyImmediate(*root);
}

void PlaceholderAdPanels::Show(Panel panel) { Get(panel).SetActive(true); }

void PlaceholderAdPanels::Hide(Panel panel) {
    if (root && panels[Index(panel)]) panels[Index(panel)]->SetActive(false);
}

bool PlaceholderAdPanels::IsShown(Panel panel) const {
    const auto& object = panels[Index(panel)];
    return object && object->ActiveSelf();
}

engine::Object& PlaceholderAdPanels::Get(Panel panel) {
    if (!root || !panels[Index(panel)]) Build();
    return *panels[Index(panel)];
}

void PlaceholderAdPanels::Build() {
    if (root) world.DestroyImmediate(*root);
    engine::Object& canvasObject = world.CreateObject("DesktopChannel", nullptr, std::make_unique<engine::RectTransform>());
    canvasObject.AddComponent<engine::Canvas>().sortOrder = canvasSortOrder;
    world.DontDestroyOnLoad(canvasObject);
    root = canvasObject;

    const glm::vec4 grey{0.2f, 0.2f, 0.25f, 0.95f};
    engine::Object& banner = Box(world, "Banner", canvasObject, {0, 0}, {1, 0.08f}, grey, "Banner ad");
    engine::Object& inter = Box(world, "Interstitial", canvasObject, {0, 0}, {1, 1}, grey, "Interstitial ad");
    engine::Object& bigNative = Box(world, "BigNative", canvasObject, {0.1f, 0.25f}, {0.9f, 0.75f}, grey, "Big native ad");
    engine::Object& video = Box(world, "Video", canvasObject, {0, 0}, {1, 1}, grey, "Rewarded video");
    for (engine::Object* closable : {&inter, &bigNative})
        ButtonBox(world, "Close", *closable, {0.75f, 0.88f}, {0.97f, 0.97f}, "Close",
                  [object = engine::Ref<engine::Object>(*closable)] {
                      if (object) object->SetActive(false);
                  });
    auto pick = [this](const char* code) {
        return [this, code] {
            Hide(Panel::Video);
            onVideoResult(code);
        };
    };
    ButtonBox(world, "Watched", video, {0.1f, 0.1f}, {0.45f, 0.2f}, "Watched", pick("1"));
    ButtonBox(world, "ClosedEarly", video, {0.55f, 0.1f}, {0.9f, 0.2f}, "Closed early", pick("0"));

    panels = {banner, inter, bigNative, video};
    for (auto& panel : panels) panel->SetActive(false);
}

}  // namespace app

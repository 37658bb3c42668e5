#include "app/host/PlaceholderAdPanels.h"

#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Sprite.h"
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
const glm::vec4 kDim{0.03f, 0.04f, 0.12f, 0.9f};
const glm::vec4 kInk{0.12f, 0.16f, 0.36f, 1};
const glm::vec4 kMutedInk{0.40f, 0.44f, 0.58f, 1};
const glm::vec4 kWhite{1, 1, 1, 1};

std::size_t Index(PlaceholderAdPanels::Panel panel) {
    return static_cast<std::size_t>(panel);
}

// A rectangle stretched between two anchors of its parent, or, with a size, that size centred on
// one anchor point.
engine::Object& Rect(engine::World& world, const char* name, engine::Object& parent, glm::vec2 anchorMin,
                     glm::vec2 anchorMax, glm::vec2 size = {0, 0}) {
    auto transform = std::make_unique<engine::RectTransform>();
    transform->SetAnchorMin(anchorMin);
    transform->SetAnchorMax(anchorMax);
    transform->SetSizeDelta(size);
    return world.CreateObject(name, &parent.GetTransform(), std::move(transform));
}

engine::Image& Picture(engine::World& world, engine::Object& object, const char* sprite,
                       glm::vec4 tint = kWhite) {
    auto& image = object.AddComponent<engine::Image>();
    // Without a sprite the image has only its tint, which is how the banner and the dimmed
    // backdrops are made.
    if (sprite) image.SetSprite(world.Assets().Load<const engine::Sprite>(sprite));
    image.SetColor(tint);
    return image;
}

void Label(engine::World& world, engine::Object& parent, const char* text, int fontSize, glm::vec4 colour,
           glm::vec2 anchorMin = {0, 0}, glm::vec2 anchorMax = {1, 1}) {
    engine::Object& caption = Rect(world, "Label", parent, anchorMin, anchorMax);
    auto& label = caption.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = engine::Text::Alignment::MiddleCenter;
    label.SetColor(colour);
    // The caption lies over its button or card; since it takes no raycasts, a tap on the words
    // reaches what is beneath.
    label.SetRaycastTarget(false);
}

void ButtonOf(engine::Object& object, std::function<void()> onClick) {
    object.AddComponent<engine::Button>().onClick.Add(std::move(onClick));
}

// An ad's card: the game's panel, a title, a line of explanation, room above them.
engine::Image& CardFace(engine::World& world, engine::Object& card, const char* title, const char* note) {
    engine::Image& face = Picture(world, card, "Sprites/panel");
    Label(world, card, title, 64, kInk, {0.05f, 0.5f}, {0.95f, 0.66f});
    Label(world, card, note, 36, kMutedInk, {0.08f, 0.38f}, {0.92f, 0.5f});
    // Returned so that the caller decides whether the card takes taps. Card switches that off, as
    // a backdrop lies behind it; the big native ad has no backdrop and leaves it as it is.
    return face;
}

// The card of a full-screen ad, over its dimmed backdrop.
engine::Object& Card(engine::World& world, engine::Object& panel, const char* title, const char* note) {
    // The anchors are fractions of the panel: the card takes 84% of its width (0.92 - 0.08) and
    // 42% of its height (0.72 - 0.3).
    engine::Object& card = Rect(world, "Card", panel, {0.08f, 0.3f}, {0.92f, 0.72f});
    CardFace(world, card, title, note).SetRaycastTarget(false);
    return card;
}

// A click that closes `panel` first and then does `then`, if anything.
std::function<void()> Closing(engine::Object& panel, std::function<void()> then = {}) {
    return [object = engine::Ref<engine::Object>(panel), then = std::move(then)] {
        if (object) object->SetActive(false);
        if (then) then();
    };
}

// The round close button ads carry in their top right corner.
void CloseButton(engine::World& world, engine::Object& panel, glm::vec2 corner) {
    engine::Object& close = Rect(world, "Close", panel, corner, corner, {120, 120});
    Picture(world, close, "Sprites/icon_close");
    ButtonOf(close, Closing(panel));
}

// One of a dialog's two answers: the button's object name, its sprite and label, and what it does
// once the dialog is closed.
struct Answer {
    const char* name;
    const char* sprite;
    const char* text;
    std::function<void()> then;
};

void AnswerButton(engine::World& world, engine::Object& dialog, glm::vec2 at, Answer answer) {
    engine::Object& button = Rect(world, answer.name, dialog, at, at, {384, 160});
    Picture(world, button, answer.sprite);
    Label(world, button, answer.text, 48, kWhite, {0, 0.12f}, {1, 1});
    ButtonOf(button, Closing(dialog, std::move(answer.then)));
}

// A full-screen dialog over its dimmed backdrop: its card with an icon above the title, and two
// answers under it.
engine::Object& Dialog(engine::World& world, engine::Object& canvas, const char* name, const char* title,
                       const char* note, const char* icon, Answer yes, Answer no) {
    engine::Object& dialog = Rect(world, name, canvas, {0, 0}, {1, 1});
    Picture(world, dialog, nullptr, kDim);
    engine::Object& card = Card(world, dialog, title, note);
    engine::Object& mark = Rect(world, "Mark", card, {0.5f, 0.8f}, {0.5f, 0.8f}, {200, 200});
    Picture(world, mark, icon).SetRaycastTarget(false);
    AnswerButton(world, dialog, {0.3f, 0.37f}, std::move(yes));
    AnswerButton(world, dialog, {0.7f, 0.37f}, std::move(no));
    return dialog;
}

}  // namespace

PlaceholderAdPanels::PlaceholderAdPanels(engine::World& w, std::function<void(const std::string&)> onVideo,
                                         std::function<void()> onExit)
    : world(w), onVideoResult(std::move(onVideo)), onExitConfirmed(std::move(onExit)) {}

PlaceholderAdPanels::~PlaceholderAdPanels() {
    // The buttons call back into this object: they go with it.
    if (root) world.DestroyImmediate(*root);
}

void PlaceholderAdPanels::Show(Panel panel) {
    Get(panel).SetActive(true);
}

void PlaceholderAdPanels::Hide(Panel panel) {
    // Before the first Show there is nothing to hide, and hiding must not build the panels.
    if (root && panels[Index(panel)]) panels[Index(panel)]->SetActive(false);
}

bool PlaceholderAdPanels::IsShown(Panel panel) const {
    const auto& object = panels[Index(panel)];
    return object && object->ActiveSelf();
}

engine::Object& PlaceholderAdPanels::Get(Panel panel) {
    // Build replaces the whole set, so one missing panel also brings the others back hidden, even
    // one that was showing.
    if (!root || !panels[Index(panel)]) Build();
    return *panels[Index(panel)];
}

void PlaceholderAdPanels::Build() {
    if (root) world.DestroyImmediate(*root);
    engine::Object& canvasObject =
        world.CreateObject("DesktopChannel", nullptr, std::make_unique<engine::RectTransform>());
    canvasObject.AddComponent<engine::Canvas>().sortOrder = canvasSortOrder;
    world.DontDestroyOnLoad(canvasObject);
    root = canvasObject;

    engine::Object& banner = Rect(world, "Banner", canvasObject, {0, 0}, {1, 0.08f});
    Picture(world, banner, nullptr, {0.16f, 0.18f, 0.27f, 0.97f});
    Label(world, banner, "横幅广告 Banner ad", 40, {0.80f, 0.84f, 0.95f, 1});

    engine::Object& inter = Rect(world, "Interstitial", canvasObject, {0, 0}, {1, 1});
    Picture(world, inter, nullptr, kDim);
    Card(world, inter, "插屏广告 Interstitial ad", "渠道的全屏广告 The channel's full-screen ad");
    CloseButton(world, inter, {0.9f, 0.95f});

    // The big native ad is a card of its own over the game, without a backdrop.
    engine::Object& bigNative = Rect(world, "BigNative", canvasObject, {0.08f, 0.25f}, {0.92f, 0.75f});
    CardFace(world, bigNative, "原生广告 Big native ad", "渠道的原生广告 The channel's native ad");
    CloseButton(world, bigNative, {0.92f, 0.93f});

    auto pick = [this](const char* code) { return [this, code] { onVideoResult(code); }; };
    engine::Object& video =
        Dialog(world, canvasObject, "Video", "激励视频 Rewarded video",
               "看完领取奖励 Watch to the end for the reward", "Sprites/icon_video",
               {"Watched", "Sprites/button_green", "看完了\nWatched", pick("1")},
               {"ClosedEarly", "Sprites/button_grey", "中途关闭\nClosed early", pick("0")});

    // Made last, so that it shows over any ad the back key is pressed on.
    engine::Object& exit =
        Dialog(world, canvasObject, "Exit", "退出游戏？ Quit the game?",
               "按 Esc 返回游戏 Esc returns to the game", "Sprites/app_icon",
               {"Confirm", "Sprites/button_green", "确定 Confirm", [this] { onExitConfirmed(); }},
               {"Cancel", "Sprites/button_grey", "取消 Cancel", {}});

    panels = {banner, inter, bigNative, video, exit};
    for (auto& panel : panels) panel->SetActive(false);
}

}  // namespace app

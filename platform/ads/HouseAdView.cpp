/*
 * Builds the house-ad card and banner in code and changes them on request. ShowCard, UpdateCard
 * and SetBanner rely on Ensure, which builds the whole tree under one root when the root handle is
 * empty, so card and banner come into being together, both hidden. ShowCard fixes the kind, then
 * UpdateCard turns each CardState into texts, colours, bar width and the choice between countdown
 * and close button. Buttons just call the std::function members: the view decides neither when
 * closing is allowed nor whether a reward is earned.
 */
#include "platform/ads/HouseAdView.h"

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/ads/AdUi.h"
#include "platform/ads/HouseAdScene.h"

namespace platform::ads {
namespace {

using engine::Color;

constexpr Color kShade{0.02f, 0.03f, 0.08f, 0.9f};
constexpr Color kSky{0.58f, 0.82f, 1.0f, 1};
constexpr Color kInk{0.11f, 0.16f, 0.33f, 1};
constexpr Color kRewardInk{0.1f, 0.45f, 0.15f, 1};
constexpr float kBarWidth = 440, kBarHeight = 40, kBarInset = 6;

// The interstitial text ignores the state. For a rewarded card the earned flag is tested before
// the time, so the wait message goes away as soon as the flag is set, whatever secondsLeft says.
std::string Tagline(HouseAdView::Kind kind, const HouseAdView::CardState& state) {
    if (kind == HouseAdView::Kind::Interstitial) return "Eight worlds of pipes, coins and castles!";
    if (state.rewardEarned) return "Reward earned! Close to collect it";
    // Rounded up, so 0.2 s left still reads 1 and 0 appears only once the time is used up.
    int seconds = static_cast<int>(std::ceil(state.secondsLeft));
    return "Watch to the end for your reward: " + std::to_string(seconds) + " s";
}

// A kit button of `colour` with a caption; returns the button.
engine::Button* KitButton(engine::GameObject& o, const std::string& colour,
                          const std::string& caption, int size) {
    ui::AddImage(o, ui::Art("ui", "button_" + colour + "_normal"));
    auto* button = o.AddComponent<engine::Button>();
    button->pressedSprite = ui::Art("ui", "button_" + colour + "_pressed");
    button->pressedColor = Color::White();
    if (!caption.empty())
        ui::AddText(*ui::Fill("Caption", o.transform(), 4), caption, size, Color::White(), true);
    return button;
}

}  // namespace

bool HouseAdView::Ensure() {
    if (!root_) Build();
    return static_cast<bool>(root_);
}

void HouseAdView::Build() {
    engine::World& world = engine::World::Current();
    engine::GameObject* root = world.CreateGameObject("HouseAds");
    world.DontDestroyOnLoad(root);
    root->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    root_ = root;
    BuildBanner(root->transform());
    BuildCard(root->transform());  // the later sibling: a card covers the banner
}

void HouseAdView::BuildCard(engine::Transform& root) {
    engine::GameObject* card = ui::Fill("Card", root);
    ui::AddColor(*card, kShade);  // also keeps every tap off the game under the ad
    card_ = card;
    engine::GameObject* panel =
        ui::Object("Panel", card->transform(), {0.5f, 0.5f}, {0, -16}, {940, 600});
    ui::AddImage(*panel, ui::Art("ui", "panel_blue"));
    engine::Transform& p = panel->transform();

    engine::GameObject* frame = ui::Object("Scene", p, {0.5f, 1}, {0, -80}, {864, 280});
    ui::AddImage(*frame, ui::Art("ui", "frame_slot"));
    engine::GameObject* sky = ui::Fill("Sky", frame->transform(), 12);
    ui::AddColor(*sky, kSky);
    BuildHouseAdScene(sky->transform());

    engine::GameObject* ribbon = ui::Object("Ribbon", p, {0.5f, 1}, {0, 40}, {640, 100});
    ui::AddImage(*ribbon, ui::Art("ui", "ribbon"));
    ui::AddText(*ui::Fill("Title", ribbon->transform(), 10), "MIRELO'S QUEST", 54, Color::White(),
                true);
    engine::GameObject* tag = ui::Object("AdTag", p, {0, 1}, {26, -24}, {72, 40});
    ui::AddImage(*tag, ui::Art("ui", "hud_pill"));
    ui::AddText(*ui::Fill("Label", tag->transform()), "Ad", 24, Color::White(), true);

    engine::GameObject* line = ui::Object("Tagline", p, {0.5f, 1}, {0, -378}, {880, 56});
    tagline_ = ui::AddText(*line, "", 32, kInk, true);

    engine::GameObject* bar = ui::Object("Progress", p, {0, 0}, {46, 58}, {kBarWidth, kBarHeight});
    ui::AddImage(*bar, ui::Art("ui", "bar_back"));
    // Starts with no width; UpdateCard widens it up to the 428 units left between the bar's two
    // insets.
    engine::GameObject* fill = ui::Object("Fill", bar->transform(), {0, 0.5f}, {kBarInset, 0},
                                          {0, kBarHeight - 2 * kBarInset});
    ui::AddImage(*fill, ui::Art("ui", "bar_fill_gold"));
    progressFill_ = fill->GetComponent<engine::RectTransform>();

    engine::GameObject* cta = ui::Object("PlayNow", p, {1, 0}, {-46, 40}, {340, 84});
    actionButton_ = KitButton(*cta, "green", "PLAY NOW", 40);
    // onClick is looked up at each press, so it may be set or replaced after the build, and an
    // unset one does nothing. The lambda keeps this, so the view must stay at its address while
    // the buttons exist.
    actionButton_->onClick.Add([this] {
        if (onClick) onClick();
    });

    engine::GameObject* countdown = ui::Object("Countdown", p, {1, 1}, {26, 26}, {96, 96});
    ui::AddImage(*countdown, ui::Art("ui", "button_round_orange_normal"));
    countdownText_ =
        ui::AddText(*ui::Fill("Seconds", countdown->transform(), 8), "", 44, Color::White(), true);
    countdown_ = countdown;
    // Same corner, offset and size as the countdown, because UpdateCard shows exactly one of the
    // two.
    engine::GameObject* close = ui::Object("Close", p, {1, 1}, {26, 26}, {96, 96});
    closeButton_ = KitButton(*close, "round_red", "", 0);
    closeButton_->onClick.Add([this] {
        if (onClose) onClose();
    });
    ui::AddImage(*ui::Fill("X", close->transform(), 22), ui::Art("ui", "icon_close"));
    close_ = close;
    card->SetActive(false);
}

void HouseAdView::BuildBanner(engine::Transform& root) {
    engine::GameObject* strip = engine::World::Current().CreateGameObject("Banner", &root);
    auto* rect = strip->AddComponent<engine::RectTransform>();
    // The anchors span the bottom edge from left to right, so a width delta of 0 keeps the strip
    // as wide as its parent while its height is 100.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 0};
    rect->pivot = {0.5f, 0};
    rect->sizeDelta = {0, 100};
    ui::AddColor(*strip, Color::Black());
    banner_ = strip;

    engine::GameObject* content =
        ui::Object("Content", strip->transform(), {0.5f, 0.5f}, {0, 0}, {728, 90});
    ui::AddImage(*content, ui::Art("ui", "panel_blue"));
    content->AddComponent<engine::Button>()->onClick.Add([this] {
        if (onBannerClick) onBannerClick();
    });
    ui::AddImage(*ui::Object("Hero", content->transform(), {0, 0.5f}, {18, 0}, {64, 64}),
                 ui::Art("ui", "icon_head_0"));
    ui::AddImage(*ui::Object("Coin", content->transform(), {0, 0.5f}, {88, 0}, {40, 40}),
                 ui::Art("ui", "icon_coin"));
    engine::GameObject* text =
        ui::Object("Text", content->transform(), {0, 0.5f}, {138, 2}, {400, 60});
    auto* label = ui::AddText(*text, "Mirelo's Quest: new worlds await", 26, kInk, true);
    label->align = engine::Text::Align::Left;
    engine::GameObject* cta =
        ui::Object("Play", content->transform(), {1, 0.5f}, {-16, 0}, {150, 62});
    KitButton(*cta, "orange", "PLAY", 30)->onClick.Add([this] {
        if (onBannerClick) onBannerClick();
    });
    engine::GameObject* tag = ui::Object("AdTag", content->transform(), {0, 1}, {-6, 6}, {48, 28});
    ui::AddImage(*tag, ui::Art("ui", "hud_pill"));
    ui::AddText(*ui::Fill("Label", tag->transform()), "Ad", 18, Color::White(), true);
    strip->SetActive(false);
}

void HouseAdView::ShowCard(Kind kind) {
    if (!Ensure()) return;
    kind_ = kind;
    card_->SetActive(true);
    // A default state wipes what the previous ad left behind, such as its close button, full bar
    // or earned message. It also puts the countdown at 0 until the owner sends the first real
    // state. kind_ must be set by now, as the tagline depends on it.
    UpdateCard({});
}

void HouseAdView::UpdateCard(const CardState& state) {
    // If Ensure has just rebuilt the tree, the new card is hidden and the update ends here; only
    // ShowCard brings a card back.
    if (!Ensure() || !card_->activeSelf()) return;
    // The close button takes the countdown's place once closing is allowed.
    close_->SetActive(state.closeAllowed);
    countdown_->SetActive(!state.closeAllowed);
    countdownText_->text = std::to_string(static_cast<int>(std::ceil(state.secondsLeft)));
    tagline_->text = Tagline(kind_, state);
    tagline_->color = state.rewardEarned ? kRewardInk : kInk;
    // Out-of-range progress is held to 0..1 so the fill stays inside the bar: 0.5 gives 428 * 0.5
    // = 214, and 1.2 gives 428.
    float p = state.progress < 0 ? 0 : state.progress > 1 ? 1 : state.progress;
    progressFill_->sizeDelta.x = (kBarWidth - 2 * kBarInset) * p;
}

void HouseAdView::HideCard() {
    // No Ensure here: hiding a card that doesn't exist must not build one.
    if (card_) card_->SetActive(false);
}

void HouseAdView::SetBanner(bool visible, Color background) {
    // Hiding a banner that was never built, or went with its world, needs no work and so doesn't
    // create the interface.
    if (!visible && !banner_) return;
    if (!Ensure()) return;
    banner_->GetComponent<engine::Image>()->color = background;
    banner_->SetActive(visible);
}

bool HouseAdView::cardVisible() const {
    return card_ && card_->activeSelf();
}

bool HouseAdView::bannerVisible() const {
    return banner_ && banner_->activeSelf();
}

bool HouseAdView::closeVisible() const {
    // The card is checked first, since close_ keeps its own active flag when HideCard switches off
    // just the card.
    return cardVisible() && close_->activeSelf();
}

engine::Button* HouseAdView::closeButton() const {
    return closeButton_.Get();
}

engine::Button* HouseAdView::actionButton() const {
    return actionButton_.Get();
}

}  // namespace platform::ads

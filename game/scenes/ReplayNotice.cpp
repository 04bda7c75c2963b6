/*
 * Keeps one notice object per world: Show finds it or builds it, then sets the text and a hide
 * time, and Update switches the pill off once real time reaches it. Time comes from the real-time
 * clock, so a paused game does not hold the notice up.
 */
#include "game/scenes/ReplayNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/UiKit.h"

namespace game {

namespace kit = ui_kit;

namespace {
constexpr int kSortingOrder = 3000;  // above the popups (100) and the house ads (1000)
// Under the HUD's top row, so the coins and the timer stay readable while it shows.
constexpr engine::Vec2 kPosition{0, -104}, kSize{760, 60};
}  // namespace

void ReplayNotice::Show(engine::World& world, const std::string& text) {
    ReplayNotice* notice = world.FindObjectOfType<ReplayNotice>();
    if (!notice) {
        engine::GameObject* root = world.CreateGameObject("ReplayNotice");
        world.DontDestroyOnLoad(root);
        root->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
        notice = root->AddComponent<ReplayNotice>();
        engine::Image* pill =
            kit::Picture(root->transform(), "Notice", "hud_pill", {0.5f, 1}, kPosition, kSize);
        pill->raycastTarget = false;
        // Only the pill is ever switched off. The component sits on the root, which stays active,
        // so Update keeps running and a later Show can reuse the same object.
        notice->pill_ = &pill->gameObject();
        notice->label_ = kit::Label(pill->transform(), "Text", "", 26, {0.5f, 0.5f}, {0, 0},
                                    {720, 52}, kit::kPaper);
    }
    notice->label_->text = text;
    notice->pill_->SetActive(true);
    // Each call restarts the wait: shown at 10 s and again at 12 s, the notice hides at 16 s.
    notice->hideAt_ = engine::Time::realtimeSinceStartup + kShowSeconds;
}

void ReplayNotice::Update() {
    if (pill_->activeSelf() && engine::Time::realtimeSinceStartup >= hideAt_)
        pill_->SetActive(false);
}

}  // namespace game

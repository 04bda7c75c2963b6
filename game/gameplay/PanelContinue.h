#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The revive offer after a death or a time-out, with the world frozen: watch the configured
// number of rewarded videos to play on from the last safe position, or decline and lose a life.
class PanelContinue : public engine::Behaviour {
public:
    engine::Text* textNumber = nullptr;    // revives left / revives in all
    engine::Text* textWatchAds = nullptr;  // label of the watch button
    engine::Button* buttonNo = nullptr;
    engine::Button* buttonWatchAds = nullptr;
    int numberVideo = 0;  // videos watched for this revive; every opening starts at 0

    // The first revive of each play is free with skin 4; otherwise a rewarded video.
    void OnClickWatchAds();
    // One more video watched; the last one the revive costs revives.
    void OnVideoCompleted();
    // Revives, and offers the boost items afterwards as DataManager::TypeBoostAfterRevive says.
    void OnRevive();
    // Declines: one life less, then game over or a fresh start of the level.
    void ClosePanel();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    int RevivesUsed() const;
    // Videos this revive costs (1 for an offer made with no revive left, which the controller
    // never does).
    int VideosNeeded() const;
    bool IsFreeRevive() const;
    void OfferBoostAfterRevive();
};

}  // namespace game

#pragma once

#include <string>

#include "engine/core/Singleton.h"

namespace engine {
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class CharacterController;
class GUIManager;
class ItemSpawnController;
class MapLoader;

// The rules of one attempt at a level: the head-up texts, the 300-second timer, coin and life
// pickups, what a death leads to (revive offer, a lost life, game over) and the revive itself.
// One per game scene; its counters start afresh with every load of the scene.
class GamePlayController : public engine::Singleton<GamePlayController> {
public:
    static constexpr float kTimePlay = 300;        // seconds of one attempt
    static constexpr float kTimeAfterRevive = 60;  // a revive leaves at least this much

    CharacterController* characterController = nullptr;
    ItemSpawnController* itemSpawnController = nullptr;  // null until blocks release items
    MapLoader* mapLoader = nullptr;
    GUIManager* guiManager = nullptr;
    engine::SpriteRenderer* coinModel = nullptr;  // the coin every coin item copies its look from
    float timePlay = kTimePlay;                   // seconds left
    bool isEndGame = false;                       // the timer ran out (until a revive)
    bool isPause = false;                         // a pausing panel is open
    bool isLevelWon = false;  // the key is taken, the pole grabbed or a warp pipe taken
    engine::Text* textTime = nullptr;
    engine::Text* textWorld = nullptr;
    engine::Text* textCoin = nullptr;
    engine::Text* textLive = nullptr;
    int numberRevive = 0;  // revives used in this play of the level
    int indexEnemy = 0;    // depth handed to the last enemy

    // Leaves the start (or boost) panel: the world runs and the timer starts at 300.
    void StartGame();
    void GotCoin();
    void GotLife();
    void UpdateCoin();
    void UpdateLive();
    // The player died: a revive offer while revives are left, else a lost life.
    void OnPlayerDie();
    // A death (or time-out) without revive: one life less, then game over or a fresh start of
    // the level.
    void LoseLife();
    // The level is won: the timer stands from now on, so no time-out can follow the key or the
    // pole while the player reads the level-end panels.
    void WinLevel();
    // Back into play at the last safe position, with at least a minute on the clock.
    void Revive();
    // The player is in the early part of the level, where a revive may offer boost items.
    bool CheckCanBoost() const;
    // The next enemy depth.
    int SpawnEnemy();
    // A level was completed and the next one saved: the bonus wheel, then the level-complete
    // panel. Neither exists yet, so the saved level starts at once.
    void ShowPanelBonus();
    // The level-complete panel; for now straight on to the saved level.
    void CompleteWorld();

    // The level's title: "World 1-2" for "1_2", "Hidden World" for an identifier without "_".
    static std::string WorldTitle(const std::string& world);
    // True while the configured revives are not used up.
    bool CanRevive() const;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowTime();
    int shownSeconds_ = -1;  // the whole seconds the time text shows
};

}  // namespace game

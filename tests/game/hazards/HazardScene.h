#pragma once

#include "../enemies/LevelObjectScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/EnemyHealth.h"

namespace hazard_test {

// The level-object scene with a few helpers for hazards: a plain enemy that only counts its
// hits, and the player made vulnerable.
class HazardScene : public level_test::LevelObjectScene {
protected:
    HazardScene() {
        LoadSound(&game::SoundController::soundCannon, "sounds/cannon.wav");
        LoadSound(&game::SoundController::soundBossBullet, "sounds/boss_bullet.wav");
        LoadSound(&game::SoundController::soundFire, "sounds/fire.wav");
    }

    // A still trigger on "Monster" with `hitPoints`, the way any enemy takes damage.
    game::EnemyHealth* Target(engine::Vec2 at, int hitPoints = 100,
                              engine::Vec2 size = {0.5f, 0.5f}) {
        engine::GameObject* go = world.CreateGameObject("Target");
        go->layer = game::GameLayers::Monster;
        go->transform().SetPosition({at.x, at.y, 1});
        go->AddComponent<engine::Rigidbody2D>();
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        box->isTrigger = true;
        auto* health = go->AddComponent<game::EnemyHealth>();
        health->numberHealth = hitPoints;
        health->currentHealth = hitPoints;
        return health;
    }
    static int Lost(const game::EnemyHealth* h) { return h->numberHealth - h->currentHealth; }

    void Vulnerable() {
        player->isSaving = false;
        player->timeOutSaving = 0;
    }
    float PlayerX() const { return player->transform().position().x; }
};

}  // namespace hazard_test

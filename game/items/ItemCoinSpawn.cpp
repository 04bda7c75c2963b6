/*
 * Moves a coin out along vectorSpeed and back, then returns it to the pool. The sound and the coin
 * count come at activation, so the motion has no part in the score.
 */
#include "game/items/ItemCoinSpawn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/SimplePool.h"
#include "game/core/SoundController.h"
#include "game/gameplay/GamePlayController.h"

namespace game {

void ItemCoinSpawn::OnEnable() {
    direction = 1;
    timeMove = timeMoveDefault;
    SoundController* sound = SoundController::Instance();
    sound->PlaySound(sound->soundCoin);
    if (GamePlayController* gameplay = GamePlayController::Instance()) gameplay->GotCoin();
}

void ItemCoinSpawn::Update() {
    const float dt = engine::Time::deltaTime;
    if (timeMove > 0) {
        transform().SetPosition(transform().position() + vectorSpeed * (direction * dt));
        timeMove -= dt;
    } else if (direction == 1) {
        direction = -1;
        // The way back gets the same time, so with even frames the coin ends about where it began.
        timeMove = timeMoveDefault;
    } else {
        SimplePool::Despawn(&gameObject());
    }
}

}  // namespace game

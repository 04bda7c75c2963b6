/*
 * Moves the shell between resting, freshly kicked and dangerous, a state held in isMoving and
 * isActive. A player's touch at rest leads to Kick, whose delayed routine sets isActive. Walls
 * reverse the slide through the body's signal, and a stomp on a sliding shell or leaving the level
 * goes back through Reset.
 */
#include "game/enemies/TurtleShield.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "game/core/SimplePool.h"
#include "game/enemies/EnemyHealth.h"
#include "game/physics/BaseObjectController.h"
#include "game/physics/PlayArea.h"
#include "game/physics/StomptableObject.h"
#include "game/player/CharacterController.h"

namespace game {

using engine::Layers;

void TurtleShield::Awake() {
    if (!collider2D) collider2D = GetComponent<engine::BoxCollider2D>();
    // Subscribed here and not in Reset, which runs on every activation and would add the handlers
    // again.
    if (stomptableObject)
        stomptableObject->OnStomptable.Add(
            [this](int damage, engine::GameObject* source) { OnStomptable(damage, source); });
    if (baseObjectController) {
        baseObjectController->speed = speedMove;
        baseObjectController->OnCollidingVertical.Add([this] { OnCollingVertical(); });
    }
}

void TurtleShield::Reset() {
    if (baseObjectController) {
        baseObjectController->SetEnabled(true);
        baseObjectController->SetMoveDirection(0);
        baseObjectController->SetVelocity({0, 0}, true);
    }
    if (collider2D) collider2D->SetEnabled(true);
    // With this cleared, the player's next touch counts as a kick again.
    isMoving = false;
    isActive = false;
}

void TurtleShield::OnCollingVertical() {
    if (baseObjectController) baseObjectController->ChangeDirection();
}

void TurtleShield::OnCollidingObject(engine::Collider2D& other) {
    engine::GameObject& object = other.gameObject();
    if (object.layer != Layers::NameToLayer("Player")) {
        // Enemies are hit only by a sliding shell; one at rest does nothing to them.
        if (object.layer != Layers::NameToLayer("Monster") || !isMoving) return;
        if (auto* health = object.GetComponentInParent<EnemyHealth>())
            health->TakeDamage(1, &gameObject());
        return;
    }
    if (!isMoving) return Kick(other);
    // Stay contacts from the player who has just kicked it can still arrive, so they are ignored
    // until the delay has passed.
    if (!isActive) return;
    if (auto* player = object.GetComponentInParent<CharacterController>())
        player->TakeDamage(&gameObject());
}

void TurtleShield::Kick(engine::Collider2D& player) {
    // Set at once, so that the next contact does not kick again and start a second delay.
    isMoving = true;
    // Away from the player; a player exactly level with it sends it right.
    const int dir = player.transform().position().x > transform().position().x ? -1 : 1;
    if (baseObjectController) {
        baseObjectController->SetEnabled(true);
        baseObjectController->speed = speedMove;
        baseObjectController->SetMoveDirection(dir);
    }
    StartCoroutine(IEEnableCollider());
}

engine::Routine TurtleShield::IEEnableCollider() {
    co_await engine::WaitForSeconds(0.3f);
    isActive = true;
}

void TurtleShield::OnStomptable(int, engine::GameObject*) {
    // The detector has bounced the player already; a resting shell stays as it is.
    if (isMoving) Reset();
}

void TurtleShield::Update() {
    const engine::Vec3 at = transform().position();
    if (at.y < PlayArea::kFallOutHeight || PlayArea::IsBehindLeftBorder(at.x)) LeavePlay();
}

// Brought to rest first, so the shell does not go back to the pool in mid-slide.
void TurtleShield::LeavePlay() {
    Reset();
    SimplePool::Despawn(&gameObject());
}

}  // namespace game

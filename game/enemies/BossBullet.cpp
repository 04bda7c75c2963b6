/*
 * Flies a pooled bullet and ends it when its rays meet an obstacle, when it touches the player or
 * when it is behind the view. Awake lays out the rays once, Init is needed for each launch, and
 * Update moves first and then casts from the new position. These endings share DestroyBullet,
 * which clears isInit so that the returned instance stays inert until its next Init.
 */
#include "game/enemies/BossBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/core/SimplePool.h"
#include "game/physics/PlayArea.h"
#include "game/player/CharacterController.h"

namespace game {

using engine::Vec2;

void BossBullet::Awake() {
    if (!boxCollider) boxCollider = GetComponent<engine::BoxCollider2D>();
    InitPhysics();
}

void BossBullet::InitPhysics() {
    horizontalRayPos.clear();
    // One ray would make the step below divide by zero. Leaving here keeps isInitPhysics false, so
    // Update does nothing.
    if (!boxCollider || numberRayHorizontal < 2) return;
    // The box's own size and offset: the bullet is never scaled.
    const Vec2 size = boxCollider->size(), offset = boxCollider->offset();
    horizontalLength = size.x * 0.5f + 0.1f;
    // Rays span the middle 80% of the height: a box 1 high with 3 rays gives a step of 0.4 and
    // offsets of -0.4, 0 and 0.4.
    const float step = 0.8f * size.y / static_cast<float>(numberRayHorizontal - 1);
    for (int i = 0; i < numberRayHorizontal; ++i)
        horizontalRayPos.push_back(
            {offset.x, offset.y - 0.4f * size.y + static_cast<float>(i) * step});
    isInitPhysics = true;
}

void BossBullet::Init(int dir) {
    isInit = true;
    speedMove.x = speed * static_cast<float>(dir);
}

void BossBullet::Update() {
    if (!isInit || !isInitPhysics) return;
    transform().Translate(speedMove * engine::Time::deltaTime);
    const Vec2 at = transform().position().xy();
    if (PlayArea::IsBehindLeftBorder(at.x)) return DestroyBullet();
    const Vec2 ahead = Vec2{speedMove.x, speedMove.y}.Normalized();
    for (const Vec2& origin : horizontalRayPos) {
        raycastHit2DHorizontal =
            engine::Physics2D::Raycast(at + origin, ahead, horizontalLength, layerNotPass);
        if (raycastHit2DHorizontal) return DestroyBullet();
    }
}

void BossBullet::OnTouchPlayer(engine::Collider2D& other) {
    if (!isInit || other.gameObject().layer != engine::Layers::NameToLayer("Player")) return;
    if (auto* player = other.gameObject().GetComponentInParent<CharacterController>())
        player->TakeDamage(&gameObject());
    DestroyBullet();
}

void BossBullet::DestroyBullet() {
    isInit = false;
    const engine::Vec3 at = transform().position();
    SimplePool::Despawn(&gameObject());
    if (effectDestroy) SimplePool::Spawn(effectDestroy, at, engine::Quat::Identity(), true);
}

}  // namespace game

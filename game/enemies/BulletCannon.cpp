/*
 * Flies a pooled bullet that ends at a wall and can be knocked down from above by the player.
 * StartMove launches it and clears the state of an earlier flight; 0.2 seconds later IEActive
 * turns on the ray checks. Update then casts ahead first and upwards second; a stomp sets isDrop,
 * after which no rays are cast and gravity acts until the position test ends the flight.
 * DestroyBullet returns the instance to the pool.
 */
#include "game/enemies/BulletCannon.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/core/SimplePool.h"
#include "game/physics/BaseObjectController.h"
#include "game/physics/PlayArea.h"
#include "game/player/CharacterController.h"

namespace game {

using engine::Vec2;

void BulletCannon::Awake() {
    if (!boxCollider) boxCollider = GetComponent<engine::BoxCollider2D>();
    InitPhysics();
}

void BulletCannon::InitPhysics() {
    horizontalRayPos.clear();
    stomptableRaycastPos.clear();
    if (!boxCollider) return;
    // The box's own size and offset: the bullet is never scaled.
    const Vec2 size = boxCollider->size(), offset = boxCollider->offset();
    horizontalLength = size.x * 0.5f + 0.1f;
    // The count test in the condition avoids a division by zero for one ray. A box 1 high with 3
    // rays gets offsets of -0.4, 0 and 0.4 from its centre.
    for (int i = 0; i < numberRayHorizontal && numberRayHorizontal >= 2; ++i)
        horizontalRayPos.push_back({offset.x, offset.y - 0.4f * size.y +
                                                  static_cast<float>(i) * 0.8f * size.y /
                                                      static_cast<float>(numberRayHorizontal - 1)});
    stomptableLength = 0.3f;
    // These start on the top edge across the full width: a box 1 wide with 3 rays gives -0.5, 0
    // and 0.5.
    for (int i = 0; i < numberRayStomptable && numberRayStomptable >= 2; ++i)
        stomptableRaycastPos.push_back(
            {offset.x - 0.5f * size.x +
                 static_cast<float>(i) * size.x / static_cast<float>(numberRayStomptable - 1),
             offset.y + 0.5f * size.y});
    isInitPhysics = true;
}

void BulletCannon::StartMove(int dir) {
    isActive = false;
    isDrop = false;
    vectorSpeed.y = 0;
    vectorRight.x = static_cast<float>(dir);
    vectorSpeed.x = speed * static_cast<float>(dir);
    // The picture faces its flight (drawn facing right at a positive scale).
    const engine::Vec3 scale = transform().localScale();
    // The absolute value keeps a reused, already mirrored bullet from flipping the wrong way; a
    // dir of 0 would flatten the picture, so it is skipped.
    if (dir != 0)
        transform().SetLocalScale({std::fabs(scale.x) * static_cast<float>(dir), scale.y, scale.z});
    StartCoroutine(IEActive());
}

engine::Routine BulletCannon::IEActive() {
    co_await engine::WaitForSeconds(0.2f);
    isActive = true;
}

void BulletCannon::Update() {
    const float dt = engine::Time::deltaTime;
    transform().Translate(vectorSpeed * dt);
    // Until IEActive has run, the bullet moves but casts no rays and is not ended by its position.
    if (!isActive) return;
    if (isDrop) {
        vectorSpeed.y += gravity * dt;
    } else {
        // A hit has already despawned the bullet, so the rest of the update must not run.
        if (CastHorizontal()) return;
        if (numberRayStomptable > 0) CastStomp();
    }
    const engine::Vec3 at = transform().position();
    // Like everything else in play, it also ends far behind the view.
    if (at.y < PlayArea::kFallOutHeight || PlayArea::IsBehindLeftBorder(at.x)) DestroyBullet();
}

bool BulletCannon::CastHorizontal() {
    const Vec2 at = transform().position().xy();
    for (const Vec2& origin : horizontalRayPos) {
        raycastHit2DHorizontal =
            engine::Physics2D::Raycast(at + origin, vectorRight, horizontalLength, layerNotPass);
        if (!raycastHit2DHorizontal) continue;
        DestroyBullet();
        return true;
    }
    return false;
}

void BulletCannon::CastStomp() {
    const Vec2 at = transform().position().xy();
    for (const Vec2& origin : stomptableRaycastPos) {
        raycastHit2DStomptable =
            engine::Physics2D::Raycast(at + origin, vectorUp, stomptableLength, layerPlayer);
        if (!CountsAsStomp(raycastHit2DStomptable)) continue;
        isDrop = true;
        OnPlayerStomp(raycastHit2DStomptable);
        return;
    }
}

bool BulletCannon::CountsAsStomp(const engine::RaycastHit2D& hit) const {
    if (!hit.collider || !boxCollider) return false;
    // The other collider's lower edge must be strictly above the bullet's top: 2.05 over 2.0
    // passes, 2.0 over 2.0 does not.
    if (boxCollider->bounds().max.y >= hit.collider->bounds().min.y) return false;
    const auto* player = hit.collider->gameObject().GetComponentInParent<CharacterController>();
    if (!player || player->isDie) return false;
    // A rising player does not count as landing; without a controller there is no speed to test
    // and the hit counts.
    return !player->baseObjectController || player->baseObjectController->vectorSpeed.y <= 0;
}

void BulletCannon::OnPlayerStomp(const engine::RaycastHit2D& hit) {
    engine::Log::Error("Stomp Player");
    if (auto* player = hit.collider->gameObject().GetComponentInParent<CharacterController>())
        player->OnStompEnemy();
}

void BulletCannon::DestroyBullet() {
    isActive = false;
    const engine::Vec3 at = transform().position();
    if (effectDestroy) SimplePool::Spawn(effectDestroy, at, engine::Quat::Identity(), true);
    SimplePool::Despawn(&gameObject());
}

}  // namespace game

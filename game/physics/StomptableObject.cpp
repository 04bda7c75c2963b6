/*
 * Casts a row of short upward rays on each update and turns the first hit that passes the stomp
 * test into a call of OnPlayerStomp. Awake stores the ray origins relative to the object's
 * position, so they follow its movement, but a later change of scale, box size or ray count takes
 * effect only after another InitPhysics.
 */
#include "game/physics/StomptableObject.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/physics/BaseObjectController.h"
#include "game/player/CharacterController.h"

namespace game {

using engine::Vec2;

void StomptableObject::Awake() {
    if (!boxCollider2D) boxCollider2D = GetComponent<engine::BoxCollider2D>();
    InitPhysics();
}

void StomptableObject::InitPhysics() {
    raycastPos.clear();
    // The spacing divides by numberRay - 1, so a single ray cannot be laid out; raycastPos then
    // stays empty and no ray is cast.
    if (boxCollider2D && numberRay >= 2) {
        engine::Vec3 s = transform().localScale();
        Vec2 size{boxCollider2D->size().x * std::fabs(s.x),
                  boxCollider2D->size().y * std::fabs(s.y)};
        Vec2 offset{boxCollider2D->offset().x * std::fabs(s.x),
                    boxCollider2D->offset().y * std::fabs(s.y)};
        // A box 2 wide and 1 high without offset and 5 rays start at x -1.1 and y 0.5, with a step
        // of 2.2 / 4 = 0.55 and the last ray at 1.1.
        Vec2 first{offset.x - 0.55f * size.x, offset.y + 0.5f * size.y};
        float step = size.x * 1.1f / static_cast<float>(numberRay - 1);
        for (int i = 0; i < numberRay; ++i)
            raycastPos.push_back(first + Vec2{step * static_cast<float>(i), 0});
    }
    rayLength = 0.4f;
    isInitPhysics = true;
}

void StomptableObject::Update() {
    if (isInitPhysics) RaycaseUp();
}

void StomptableObject::RaycaseUp() {
    if (numberRay <= 0) return;
    Vec2 position = transform().position().xy();
    for (const Vec2& origin : raycastPos) {
        raycastHit2D =
            engine::Physics2D::Raycast(position + origin, vectorUp, rayLength, layerPlayer);
        if (!CountsAsStomp(raycastHit2D)) continue;
        OnPlayerStomp(raycastHit2D);
        // Several rays can hit the same player; stopping here gives one bounce and one damage
        // signal per pass.
        return;
    }
}

bool StomptableObject::CountsAsStomp(const engine::RaycastHit2D& hit) const {
    if (!hit.collider || !boxCollider2D) return false;
    // The player's lowest edge must be strictly above the box top, so touching the side or
    // standing level with the top is no stomp.
    if (boxCollider2D->bounds().max.y >= hit.collider->bounds().min.y) return false;
    // Whatever is on the player's layers belongs to the player; anything else is not stomping.
    const auto* player = hit.collider->gameObject().GetComponentInParent<CharacterController>();
    if (!player || player->isDie) return false;
    return !player->baseObjectController || player->baseObjectController->vectorSpeed.y <= 0;
}

void StomptableObject::OnPlayerStomp(const engine::RaycastHit2D& raycastHit) {
    engine::GameObject& stomper = raycastHit.collider->gameObject();
    if (auto* player = stomper.GetComponentInParent<CharacterController>()) player->OnStompEnemy();
    OnStomptable(damageStomptable, &stomper);
}

}  // namespace game

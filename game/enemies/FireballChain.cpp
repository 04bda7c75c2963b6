/*
 * Waits for a touch from the ActiveMonster layer, then gives the fireballs the chain's negated
 * local rotation every frame.
 */
#include "game/enemies/FireballChain.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider2D.h"

namespace game {

void FireballChain::OnTouch(engine::Collider2D& other) {
    if (!isMove && other.gameObject().layer == engine::Layers::NameToLayer("ActiveMonster"))
        isMove = true;
}

void FireballChain::Update() {
    if (!isMove) return;
    const engine::Vec3 turned = transform().localEulerAngles();
    // A chain turned 30 degrees about z gives each -30.
    for (engine::Transform* fireball : child)
        if (fireball) fireball->SetLocalEulerAngles(turned * -1.0f);
}

}  // namespace game

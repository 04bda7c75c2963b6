/*
 * Times a brick's burst and its fade with two countdowns that both start at activation. Awake
 * stores where the fragments were built, OnEnable puts them back there in opaque white for reuse,
 * and Update waits, fades and finally returns the effect to the pool.
 */
#include "game/items/BreakBlockController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/SimplePool.h"

namespace game {

void BreakBlockController::Awake() {
    childLocalPos.clear();
    for (engine::Transform* child : transform().children())
        childLocalPos.push_back(child->localPosition());
    isSetup = true;
    timeDelay = timeOut;
    timeDelayTransparent = timeTransperant;
}

void BreakBlockController::OnEnable() {
    if (!isSetup) return;
    timeDelay = timeOut;
    timeDelayTransparent = timeTransperant;
    const int n = transform().childCount();
    // The second bound keeps children added after Awake from reading past the stored positions.
    for (int i = 0; i < n && i < static_cast<int>(childLocalPos.size()); ++i) {
        transform().GetChild(i)->SetLocalPosition(childLocalPos[i]);
        SetChildColor(i, engine::Color::White());
    }
    color = engine::Color::White();
}

void BreakBlockController::SetChildColor(int child, engine::Color c) {
    auto* look = transform().GetChild(child)->gameObject().GetComponent<engine::SpriteRenderer>();
    if (look) look->color = c;
}

void BreakBlockController::Update() {
    const float dt = engine::Time::deltaTime;
    const int n = transform().childCount();
    if (timeDelay > 0) {
        timeDelay -= dt;
    } else {
        for (int i = 0; i < n; ++i) {
            engine::Color clear = color;
            clear.a = 0;
            SetChildColor(i, clear);
        }
        SimplePool::Despawn(&gameObject());
        return;
    }
    if (timeDelayTransparent > 0) {
        timeDelayTransparent -= dt;
        return;
    }
    for (int i = 0; i < n; ++i) {
        // The shared alpha drops once per child: with speedColor 1, a 0.02 s frame and four
        // children, they get 0.98, 0.96, 0.94 and 0.92.
        color.a -= speedColor * dt;
        SetChildColor(i, color);
    }
}

}  // namespace game

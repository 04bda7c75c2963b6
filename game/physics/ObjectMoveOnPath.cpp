#include "game/physics/ObjectMoveOnPath.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"

namespace game {

using engine::Vec3;

void ObjectMoveOnPath::Awake() {
    engine::Log::Error("Init Base");
    initPos = transform().position();
    Vec3 path = end - start;
    float length = path.Length();
    vectorSpeed = length > 0 ? path / length : Vec3{};
    timeMove = speedMove != 0 ? length / speedMove : 0;
}

void ObjectMoveOnPath::OnTouch(engine::Collider2D& other) {
    if (isActive) return;
    if (other.gameObject().layer != engine::Layers::NameToLayer("ActiveMonster")) return;
    Active();
}

void ObjectMoveOnPath::Active() {
    engine::Log::Error("Active");
    isActive = true;
    direction = 1;
    timeOut = delayStart;
    initPos = transform().position();
    timeOutMove = speedMove != 0 ? end.Length() / speedMove : 0;
    if (beginAtStart) {
        transform().SetPosition(transform().position() + start);
        timeOutMove = timeMove;
    }
    canMove = true;
    isInit = true;
}

void ObjectMoveOnPath::Update() {
    if (!isActive) return;
    float dt = engine::Time::deltaTime;
    if (timeOut > 0) {
        timeOut -= dt;
    } else if (timeOutMove > 0) {
        // The leg's last frame only goes as far as the leg is long, so every leg covers its
        // length at any frame time instead of overshooting by up to a frame of travel.
        const float step = std::min(dt, timeOutMove);
        timeOutMove -= dt;
        transform().SetPosition(transform().position() +
                                vectorSpeed * static_cast<float>(direction) * step);
    } else {
        timeOut = direction == 1 ? delayEnd : delayStart;
        timeOutMove = timeMove;
        direction = -direction;
    }
}

}  // namespace game

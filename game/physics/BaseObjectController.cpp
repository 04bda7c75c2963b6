#include "game/physics/BaseObjectController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "game/core/SimplePool.h"
#include "game/physics/ObjectMoveOnPath.h"

namespace game {

namespace {
// Rays reach this much past their nominal length. A body left exactly one ray length above the
// ground by the ground fix can round to a hair beyond it, and would then lose the ground every
// other frame; the slack keeps a resting body resting.
constexpr float kRaySlack = 1e-4f;
}  // namespace

using engine::Physics2D;
using engine::RaycastHit2D;
using engine::Vec2;
using engine::Vec3;

void BaseObjectController::Awake() {
    if (!boxCollider2D) boxCollider2D = GetComponent<engine::BoxCollider2D>();
    if (!isInitPhysics) InitPhysics();
}

void BaseObjectController::InitPhysics() {
    isInitPhysics = true;
    Vec3 s = transform().localScale();
    float k = startRightFirst ? 1.0f : -1.0f;
    scaleRight = scaleLeft = s;
    scaleRight.x = std::fabs(s.x) * k;
    scaleLeft.x = -std::fabs(s.x) * k;
    scaleRight.y = scaleLeft.y = std::fabs(s.y);

    Vec2 size = boxCollider2D ? boxCollider2D->size() : Vec2{};
    Vec2 offset = boxCollider2D ? boxCollider2D->offset() : Vec2{};
    boxSize = {size.x * std::fabs(s.x), size.y * std::fabs(s.y)};
    boxPos = {offset.x * std::fabs(s.x), offset.y * std::fabs(s.y)};

    horizontalLength = {boxSize.x * 0.5f + offsetHorizontal, 0};
    verticalLength = {0, boxSize.y * 0.5f + offsetVertical};
    avoidFallingLength = {0, boxSize.y * 0.5f + 0.5f};

    horizontalRayPos.clear();
    for (int i = 0; i < numberRayHorizontal; ++i) {
        float step = numberRayHorizontal > 1 ? 0.8f * boxSize.y / (numberRayHorizontal - 1) : 0;
        horizontalRayPos.push_back({boxPos.x, boxPos.y - 0.4f * boxSize.y + i * step});
    }
    verticalRayPos.clear();
    for (int i = 0; i < numberRayVertical; ++i) {
        float step = numberRayVertical > 1 ? 0.8f * boxSize.x / (numberRayVertical - 1) : 0;
        verticalRayPos.push_back({boxPos.x - 0.4f * boxSize.x + i * step, boxPos.y});
    }
    if (usingSavePoint) {
        savePointRayPos[0] = {boxPos.x - 0.1f * boxSize.x, boxPos.y};
        savePointRayPos[1] = {boxPos.x + 0.1f * boxSize.x, boxPos.y};
    }
    avoidFallingPos = {boxPos.x + 0.5f * boxSize.x, boxPos.y};
}

Vec2 BaseObjectController::Position2() const {
    return transform().position().xy();
}

void BaseObjectController::Update() {
    Step(engine::Time::deltaTime);
}

void BaseObjectController::Step(float dt) {
    UpdateSpeed(dt);
    if (isUsingPhysics) {
        if (isAvoidFalling && isColidingBottom) CheckFalling();
        CheckHorizontal();
        if (isCheckColidingAbove || isCheckColidingBottom) CheckVertical();
    }
    Vec3 d = deltaPosition - vectorZero;
    if (d.x * d.x + d.y * d.y + d.z * d.z >= 1e-10f)
        transform().SetPosition(transform().position() + deltaPosition);
    UpdateAnimator();
}

void BaseObjectController::UpdateSpeed(float dt) {
    bool onPlatform = static_cast<bool>(movingPlatform);
    float speedBefore = vectorSpeed.y;
    bool falling = !isColidingBottom && !onPlatform;
    if (falling) vectorSpeed.y += gravity * gravityScale * dt;
    if (onPlatform && vectorSpeed.y <= 0) vectorSpeed.y = 0;
    deltaPosition = vectorSpeed * dt;
    // Moving by the mean of the speeds before and after the frame's gravity is exact under
    // constant acceleration, so a jump rises as high and lasts as long at every frame time.
    if (falling) deltaPosition.y = 0.5f * (speedBefore + vectorSpeed.y) * dt;
    // The rays look the way the body moves; at the top of a jump the speed can already point
    // down while the frame still carries the body a little up.
    vectorUp.y = deltaPosition.y > 0 ? 1.0f : -1.0f;
}

void BaseObjectController::CheckFalling() {
    Vec2 origin = Position2() + Vec2{avoidFallingPos.x * direction, avoidFallingPos.y * direction};
    raycastFalling = Physics2D::Raycast(origin, vectorDown, avoidFallingLength.y, layerNotPass);
    if (!raycastFalling) SetMoveDirection(-direction);
}

void BaseObjectController::CheckHorizontal() {
    isColidingHorizontal = false;
    if (!isCheckColidingHorizontal) return;
    Vec2 position = Position2();
    float length = horizontalLength.x + std::fabs(deltaPosition.x) + kRaySlack;
    for (const Vec2& origin : horizontalRayPos) {
        raycastHit2DHorizontal =
            Physics2D::Raycast(position + origin, vectorRight, length, layerNotPass);
        if (!raycastHit2DHorizontal) continue;
        isColidingHorizontal = true;
        deltaPosition.x = 0;
        vectorSpeed.x =
            (raycastHit2DHorizontal.distance - std::fabs(horizontalLength.x)) * vectorRight.x;
        OnCollidingVertical();
        return;
    }
}

void BaseObjectController::CheckVertical() {
    isColidingBottom = isColidingAbove = false;
    // Kept apart from vectorUp: a landing callback may jump, turning vectorUp before the fix.
    const Vec2 along = vectorUp;
    bool up = along.y > 0;
    if (up && !isCheckColidingAbove) return;
    if (!up && !isCheckColidingBottom) return;
    // Cast from where this frame's horizontal move takes the body: cast from where it stands,
    // a body dropping past a step's corner would miss the step's top and end the frame sunk
    // into its side.
    Vec2 position = Position2() + Vec2{deltaPosition.x, 0};
    float length = verticalLength.y + std::fabs(deltaPosition.y) + kRaySlack;
    for (const Vec2& origin : verticalRayPos) {
        raycastHit2DVertical = Physics2D::Raycast(position + origin, along, length, layerNotPass);
        if (!raycastHit2DVertical) continue;
        // A ray rising from inside a solid says nothing of a ceiling; taken as one, the fix
        // would pull the body down by the whole ray, through the floor it stands on.
        if (up && raycastHit2DVertical.distance <= 0) continue;
        // The hit is kept by value: a landing callback may move or despawn what it hit.
        RaycastHit2D hit = raycastHit2DVertical;
        vectorSpeed.y = 0;
        if (up) {
            isColidingAbove = true;
        } else {
            isColidingBottom = true;
            numberJumpLeft = numberJump;
            if (!hasJustGrounded) {
                hasJustGrounded = true;
                OnCollidingBottom();
            }
        }
        GroundFix(hit, along);
        return;
    }
    movingPlatform.Reset();
}

void BaseObjectController::GroundFix(const RaycastHit2D& hit, Vec2 along) {
    // Along the cast, so a body that hops on landing leaves from the ground, not from wherever
    // the frame's fall would have taken it.
    deltaPosition.y = (hit.distance - std::fabs(verticalLength.y)) * along.y;
    if (!hit.collider) return;
    engine::GameObject& hitObject = hit.collider->gameObject();
    ObjectMoveOnPath* platform = movingPlatform.Get();
    if (!platform || &hitObject != &platform->gameObject()) {
        if (hitObject.CompareTag("MovingPlatform")) {
            movingPlatform = hitObject.GetComponent<ObjectMoveOnPath>();
            transform().SetParent(&hitObject.transform());
            verticalLength.y = boxSize.y * 0.5f + 0.01f + 0.1f;
        } else {
            movingPlatform.Reset();
            transform().SetParent(nullptr);
            verticalLength.y = boxSize.y * 0.5f + 0.01f;
        }
    } else {
        Vec3 p = transform().position();
        float rayY = verticalRayPos.empty() ? 0 : verticalRayPos[0].y;
        if (std::fabs(p.y + rayY - 0.5f * boxSize.y - hit.point.y) > 0.01f)
            transform().SetPosition({p.x, hit.point.y + 0.5f * boxSize.y - rayY, p.z});
        deltaPosition.y = 0;
    }
    if (usingSavePoint) RecordSavePosition(hit, along);
}

void BaseObjectController::RecordSavePosition(const RaycastHit2D& groundHit, Vec2 along) {
    Vec2 position = Position2();
    float length = verticalLength.y + std::fabs(deltaPosition.y) + kRaySlack;
    raycastSavePoint = {};
    for (const Vec2& origin : savePointRayPos) {
        raycastSavePoint = Physics2D::Raycast(position + origin, along, length, layerNotPass);
        if (raycastSavePoint) break;
    }
    if (!raycastSavePoint || raycastSavePoint.collider->gameObject().CompareTag("MovingPlatform"))
        return;
    if (groundHit.collider && layerSavePosition.Contains(groundHit.collider->gameObject().layer))
        savePosition = transform().position() + Vec3{0, 0.5f, 0};
}

void BaseObjectController::SetMoveDirection(int dir) {
    if (!isInitPhysics) InitPhysics();
    direction = dir;
    vectorRight.x = static_cast<float>(dir);
    vectorSpeed.x = speed * dir;
    if (dir == -1) {
        transform().SetLocalScale(scaleLeft);
        isMoveRight = false;
    } else if (dir == 1) {
        transform().SetLocalScale(scaleRight);
        isMoveRight = true;
    }
}

void BaseObjectController::TakeOff() {
    vectorUp.y = 1;
    movingPlatform.Reset();
    transform().SetParent(nullptr);
    isColidingBottom = false;
    hasJustGrounded = false;
    verticalLength.y = boxSize.y * 0.5f + offsetVertical;
}

void BaseObjectController::StartJump() {
    if (numberJumpLeft < 1) return;
    --numberJumpLeft;
    vectorSpeed.y = jumpSpeed;
    TakeOff();
    SpawnJumpEffect();
}

void BaseObjectController::ForceJump(float percent, bool decreaseJumpLeft) {
    numberJumpLeft = decreaseJumpLeft ? 0 : 1;
    vectorSpeed.y = jumpSpeed * percent;
    TakeOff();
    SpawnJumpEffect();
}

void BaseObjectController::SetVelocity(Vec2 velocity, bool changeDirection) {
    vectorSpeed = {velocity.x, velocity.y, 0};
    if (velocity.y > 0) {
        TakeOff();
    } else if (velocity.y < 0) {
        isColidingAbove = false;
        vectorUp.y = -1;
    }
    if (changeDirection) SetMoveDirection(static_cast<int>(std::nearbyint(velocity.x)));
}

void BaseObjectController::IgnorePhysics() {
    isColidingAbove = isColidingHorizontal = isColidingBottom = false;
    isUsingPhysics = false;
}

void BaseObjectController::SpawnJumpEffect() {
    if (!effectJump) return;
    Vec3 at = transform().position() + Vec3{0, boxPos.y - 0.5f * boxSize.y, 0};
    SimplePool::Spawn(effectJump, at, engine::Quat::Identity(), true);
}

void BaseObjectController::UpdateAnimator() {
    if (!animator) return;
    animator->SetBool("IsGround", isColidingBottom);
    animator->SetFloat("SpeedX", std::fabs(vectorSpeed.x));
    animator->SetFloat("SpeedY", vectorSpeed.y);
}

}  // namespace game

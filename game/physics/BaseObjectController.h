#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/physics/Physics2D.h"

namespace engine {
class Animator;
class BoxCollider2D;
class Template;
}  // namespace engine

namespace game {

class ObjectMoveOnPath;

// The one movement component of the game: integrates its own velocity, casts short rays from
// inside its box against solid geometry, clips the frame's displacement against the hits, and
// moves the object. Reports landings and wall contacts, turns at ledges, rides moving platforms
// by becoming their child, and remembers the last safe standing position.
class BaseObjectController : public engine::Behaviour {
public:
    engine::BoxCollider2D* boxCollider2D = nullptr;  // required; size and offset give the rays
    engine::Animator* animator = nullptr;            // optional; gets IsGround, SpeedX, SpeedY
    float gravity = -15;
    float gravityScale = 1;
    float speed = 0;  // units/s for a direction of 1
    int direction = 0;
    float jumpSpeed = 0;
    int numberJump = 1;
    int numberJumpLeft = 0;
    int numberRayHorizontal = 0;  // 0, or at least 2
    int numberRayVertical = 0;    // 0, or at least 2
    engine::Vec2 boxSize;
    engine::Vec2 boxPos;
    float offsetVertical = 0.01f;
    float offsetHorizontal = 0.01f;
    bool isCheckColidingBottom = true;
    bool isCheckColidingAbove = true;
    bool isCheckColidingHorizontal = true;
    bool isAvoidFalling = false;
    bool isColidingHorizontal = false;
    bool isColidingBottom = false;
    bool isColidingAbove = false;
    bool isMoveRight = false;
    bool startRightFirst = false;  // the art faces right at a positive x scale
    std::vector<engine::Vec2> horizontalRayPos;
    std::vector<engine::Vec2> verticalRayPos;
    std::array<engine::Vec2, 2> savePointRayPos{};
    engine::Vec2 avoidFallingPos;
    engine::Vec2 horizontalLength;
    engine::Vec2 verticalLength;
    engine::Vec2 avoidFallingLength;
    engine::LayerMask layerNotPass;
    bool usingSavePoint = false;
    engine::LayerMask layerSavePosition;
    engine::Vec3 savePosition;
    bool isInitPhysics = false;
    bool isUsingPhysics = true;
    engine::Vec3 vectorZero;
    engine::Vec3 scaleRight{1, 1, 1};
    engine::Vec3 scaleLeft{-1, 1, 1};
    engine::RaycastHit2D raycastHit2DHorizontal;
    engine::RaycastHit2D raycastHit2DVertical;
    engine::RaycastHit2D raycastFalling;
    engine::RaycastHit2D raycastSavePoint;
    engine::Vec3 vectorSpeed;
    engine::Vec2 vectorRight{1, 0};
    engine::Vec2 vectorUp{0, 1};
    engine::Vec2 vectorDown{0, -1};
    engine::Vec3 deltaPosition;
    bool hasJustGrounded = false;
    engine::Signal<> OnCollidingBottom;    // a landing, at most once per take-off
    engine::Signal<> OnCollidingVertical;  // a horizontal ray hit (wall or obstacle ahead)
    const engine::Template* effectJump = nullptr;
    engine::Handle<ObjectMoveOnPath> movingPlatform;

    // Computes the ray layout from the current box and scale.
    void InitPhysics();
    void SetMoveDirection(int dir);
    void ChangeDirection() { SetMoveDirection(-direction); }
    void StartJump();
    void ForceJump(float percent, bool decreaseJumpLeft);
    void SetVelocity(engine::Vec2 velocity, bool changeDirection);
    bool HasGrounded() const { return hasJustGrounded; }
    void IgnorePhysics();
    void EnablePhysics() { isUsingPhysics = true; }

    // One step of `dt` seconds; Update runs it with the frame's scaled time.
    void Step(float dt);

protected:
    void Awake() override;
    void Update() override;

private:
    void UpdateSpeed(float dt);
    void CheckFalling();
    void CheckHorizontal();
    void CheckVertical();
    // `along`: the direction the vertical rays were cast this frame.
    void GroundFix(const engine::RaycastHit2D& hit, engine::Vec2 along);
    void RecordSavePosition(const engine::RaycastHit2D& groundHit, engine::Vec2 along);
    void TakeOff();
    void SpawnJumpEffect();
    void UpdateAnimator();
    engine::Vec2 Position2() const;
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/enemies/GiveDamageToPlayer.h"

namespace engine {
class BoxCollider2D;
class Template;
}  // namespace engine

namespace game {

// The boss's shot: flies straight at constant speed until a wall, the player or the far side of
// the view's left edge ends it.
class BossBullet : public GiveDamageToPlayer {
public:
    engine::BoxCollider2D* boxCollider = nullptr;     // lays out the rays
    const engine::Template* effectDestroy = nullptr;  // optional
    float speed = 5;                                  // units/s
    engine::Vec3 speedMove;                           // velocity; only x is set
    int direction = 0;                                // kept with the tuning; unused
    bool isInit = false;                              // launched
    int numberRayHorizontal = 3;                      // at least 2
    std::vector<engine::Vec2> horizontalRayPos;       // origins relative to the position
    float horizontalLength = 0;
    engine::RaycastHit2D raycastHit2DHorizontal;
    engine::LayerMask layerNotPass;  // what stops it
    bool isInitPhysics = false;

    // Launches it right (1) or left (-1).
    void Init(int dir);
    // Back to the pool, leaving its effect where it was.
    void DestroyBullet();

    void OnTriggerEnter2D(engine::Collider2D& other) override { OnTouchPlayer(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { OnTouchPlayer(other); }

protected:
    void Awake() override;
    void Update() override;

private:
    void InitPhysics();
    void OnTouchPlayer(engine::Collider2D& other);
};

}  // namespace game

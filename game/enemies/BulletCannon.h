#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {
class BoxCollider2D;
class Template;
}  // namespace engine

namespace game {

// A cannon's shot: flies straight, passes everything for its first 0.2 s (it leaves the cannon's
// own body), then explodes on walls; a player landing on it bounces and the bullet drops out of
// the level, keeping its horizontal speed.
class BulletCannon : public engine::Behaviour {
public:
    float gravity = -20;  // added to the vertical speed per second once stomped
    float speed = 4;      // units/s
    int direction = 0;    // kept with the tuning; unused
    engine::Vec3 vectorSpeed;
    engine::Vec2 vectorRight{1, 0};  // x is the flight direction
    engine::Vec2 vectorUp{0, 1};
    engine::BoxCollider2D* boxCollider = nullptr;     // lays out the rays
    const engine::Template* effectDestroy = nullptr;  // optional
    bool isInitPhysics = false;
    bool isActive = false;        // checks walls and stomps
    bool isDrop = false;          // stomped: falling
    int numberRayHorizontal = 3;  // at least 2
    std::vector<engine::Vec2> horizontalRayPos;
    float horizontalLength = 0;
    engine::RaycastHit2D raycastHit2DHorizontal;
    engine::LayerMask layerNotPass;  // what it explodes on
    int numberRayStomptable = 3;     // 0 switches stomps off; else at least 2
    std::vector<engine::Vec2> stomptableRaycastPos;
    float stomptableLength = 0.3f;
    engine::RaycastHit2D raycastHit2DStomptable;
    engine::LayerMask layerPlayer;  // what the stomp rays look for

    // Launches it right (1) or left (-1).
    void StartMove(int dir);
    // The player has landed on it: bounce the player.
    virtual void OnPlayerStomp(const engine::RaycastHit2D& hit);
    // Explodes: the effect where it is, the bullet back to the pool.
    void DestroyBullet();
    engine::Routine IEActive();

protected:
    void Awake() override;
    void Update() override;

private:
    void InitPhysics();
    bool CastHorizontal();
    void CastStomp();
    bool CountsAsStomp(const engine::RaycastHit2D& hit) const;
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {
class BoxCollider2D;
class GameObject;
}  // namespace engine

namespace game {

// Notices the player landing on top of its object: a row of short upward rays along the box's
// top edge, 5 % wider than the box on each side. A hit counts only when the player is wholly
// above the box, not rising and alive; the player then bounces and the subscribers hear the
// stomp with its damage.
class StomptableObject : public engine::Behaviour {
public:
    engine::LayerMask layerPlayer;                   // what the rays look for
    int numberRay = 0;                               // 0 switches detection off; else >= 2
    engine::BoxCollider2D* boxCollider2D = nullptr;  // layout and the top edge of the test
    std::vector<engine::Vec2> raycastPos;            // origins, relative to the position
    engine::RaycastHit2D raycastHit2D;               // last ray result
    float rayLength = 0.4f;                          // units above the box top
    engine::Vec2 vectorUp{0, 1};
    int damageStomptable = 0;  // passed with every stomp
    bool isInitPhysics = false;
    // Raised on each stomp with the damage and the stomping collider's object.
    engine::Signal<int, engine::GameObject*> OnStomptable;

    // Lays the rays out from the box and the object's scale.
    void InitPhysics();
    // One detection step; Update runs it while the detector is enabled.
    void RaycaseUp();
    // A stomp was recognised: bounce the player, tell the subscribers.
    virtual void OnPlayerStomp(const engine::RaycastHit2D& raycastHit);

protected:
    void Awake() override;
    void Update() override;

private:
    bool CountsAsStomp(const engine::RaycastHit2D& hit) const;
};

}  // namespace game

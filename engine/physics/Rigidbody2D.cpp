/*
 * Makes the colliders on and below the object refresh their groups when this component wakes or is
 * destroyed.
 */
#include "engine/physics/Rigidbody2D.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace engine {

void Rigidbody2D::Awake() {
    RegroupBelow();
}

void Rigidbody2D::OnDestroy() {
    // Set first, so dying() is already true during the regrouping.
    dying_ = true;
    RegroupBelow();
}

void Rigidbody2D::RegroupBelow() {
    std::vector<Collider2D*> colliders;
    gameObject().GetComponentsInChildren(colliders, true);
    for (Collider2D* c : colliders)
        c->RefreshGroup();
}

}  // namespace engine

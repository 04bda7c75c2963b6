/*
 * Builds a collider's 2D map by walking from its object up to the root, multiplying in each
 * level's z rotation and x/y scale.
 */
#include "engine/physics/Affine2.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

Affine2 Affine2::ColliderSpace(const Transform& transform) {
    Affine2 m;
    for (const Transform* level = &transform; level; level = level->parent()) {
        Vec3 s = level->localScale();
        float angle = level->localEulerAngles().z;
        float cs = 1, sn = 0;
        if (angle != 0) {
            cs = std::cos(angle * kDeg2Rad);
            sn = std::sin(angle * kDeg2Rad);
        }
        // This level's rotation-times-scale, applied after everything below it.
        float la = cs * s.x, lb = -sn * s.y, lc = sn * s.x, ld = cs * s.y;
        // The parent multiplies from the left: a (2, 1) scale above a 90 degree turn gives a=0,
        // b=-2, c=1, d=0, so local +y maps to (-2, 0).
        Affine2 r;
        r.a = la * m.a + lb * m.c;
        r.b = la * m.b + lb * m.d;
        r.c = lc * m.a + ld * m.c;
        r.d = lc * m.b + ld * m.d;
        m = r;
    }
    m.t = transform.position().xy();
    return m;
}

}  // namespace engine

#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// The shattered brick: its children are the fragments, which fly apart on their own; after a
// while they fade, and the effect returns to the pool.
class BreakBlockController : public engine::Behaviour {
public:
    float timeOut = 1;             // seconds from activation to the return to the pool
    float timeTransperant = 0.5f;  // seconds from activation until the fading starts
    float speedColor = 1;          // opacity lost per second (once per fragment)
    float timeDelay = 0;
    float timeDelayTransparent = 0;
    engine::Color color = engine::Color::White();  // the fragments' current colour
    std::vector<engine::Vec3> childLocalPos;       // the fragments' built positions
    bool isSetup = false;
    int type = 0;  // which brick it came from; informational

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void SetChildColor(int child, engine::Color c);
};

}  // namespace game

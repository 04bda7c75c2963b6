#pragma once

namespace game {

// A level object's behaviour with nothing to do each frame while it lies far ahead of the view
// and nothing has reached it: the level keeps it asleep until the view nears (LevelSleep). What
// can reach it earlier (a hit, an activation) must wake it with World::Wake.
class IdleAhead {
public:
    // True while sleeping ahead of the view changes nothing (asked once, when placed).
    virtual bool IsIdleAhead() const = 0;

protected:
    ~IdleAhead() = default;
};

}  // namespace game

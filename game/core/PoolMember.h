#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/core/SimplePool.h"

namespace game {

// Marks an instance the pool made. An object without it was not made by the pool.
class SimplePool::PoolMember : public engine::Component {
public:
    std::shared_ptr<SimplePool::Pool> myPool;  // the pool that made this instance
};

}  // namespace game

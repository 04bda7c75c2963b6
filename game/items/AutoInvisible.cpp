/*
 * Waits out timeOut, then takes the object out of play by deactivating it, destroying it or
 * handing it to the pool.
 */
#include "game/items/AutoInvisible.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/SimplePool.h"

namespace game {

engine::Routine AutoInvisible::IEInvisible() {
    // The clock is chosen once per activation; changing ignoreTimeScale during the wait has no
    // effect on it.
    if (ignoreTimeScale)
        co_await engine::WaitForSecondsRealtime(timeOut);
    else
        co_await engine::WaitForSeconds(timeOut);
    switch (Action) {
        case ACTION_INVISIBLE::DISABLE:
            gameObject().SetActive(false);
            break;
        case ACTION_INVISIBLE::DESTROY:
            world().Destroy(&gameObject());
            break;
        case ACTION_INVISIBLE::DESPAWN:
            SimplePool::Despawn(&gameObject());
            break;
    }
}

}  // namespace game

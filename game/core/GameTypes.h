#pragma once

// Small value types shared by every part of the game. Stored values use the numbers given here,
// so never renumber them.

namespace game {

// The player's power state; saved as its number under "PlayerState".
enum class PlayerState { NORMAL = 0, BIG = 1, SPECIAL = 2 };

// What a block, gift or boost releases.
enum class Item { NONE = 0, COIN = 1, MUSHROOM = 2, BULLET = 3, LIVE = 4, SHIELD = 5 };

// One reward of the video gift: `amount` coins when `type` is COIN; `weight` tickets in its draw.
struct ItemVideoConfig {
    Item type = Item::NONE;
    int amount = 0;
    int weight = 0;
};

// How a rewarded video ended.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

// How a timed effect leaves play.
enum class ACTION_INVISIBLE { DISABLE = 0, DESTROY = 1, DESPAWN = 2 };

// Outcome of the start-up check of the analytics and remote-configuration services.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

}  // namespace game

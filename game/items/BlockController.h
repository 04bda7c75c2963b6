#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/GameTypes.h"
#include "game/core/IdleAhead.h"

namespace engine {
class BoxCollider2D;
class Sprite;
class Template;
}  // namespace engine

namespace game {

class CharacterController;

// Every block the player hits from below with the head: question boxes, bricks (which bounce
// under a small player and shatter under a big one), bricks holding items, hidden blocks. The
// kinds differ only in their template values.
class BlockController : public engine::Behaviour, public IdleAhead {
public:
    Item type = Item::NONE;     // released at the top of each bounce
    int numberHit = 1;          // hits accepted before the block is spent
    bool canBeBreak = false;    // a brick: shatters when its hits run out
    engine::Vec3 vectorMove;    // velocity of the rising half of a bounce, units/s
    float timeMoveDefault = 0;  // seconds of each half of a bounce
    const engine::Template* effectOnTop = nullptr;    // spawned at each accepted hit; optional
    const engine::Template* effectDestroy = nullptr;  // spawned when it shatters; optional
    engine::BoxCollider2D* boxCollider2D = nullptr;
    std::shared_ptr<engine::Sprite> spriteAfterHit;  // the spent look
    std::string layerAfterHit;                       // the spent block's layer, by name
    bool isSetup = false;
    engine::Vec3 startPosition;  // rest position
    float numberHitLeft = 0;
    float timeMove = 0;                                  // seconds left in this half of the bounce
    bool isMove = false;                                 // a bounce is running
    int direction = 1;                                   // +1 rising, -1 sinking
    CharacterController* characterController = nullptr;  // who hit last

    // A contact with the block's trigger area; only an enabled head box of the player counts.
    void GotHit(engine::Collider2D& collider);
    // Releases an item, the power-up chosen by the player's state.
    void SpawnItem(Item itemType, engine::Vec3 pos);
    void OnCompleteMove();
    // Ready again with all its hits; runs on every activation.
    void Reset();
    // Only a bounce moves it, and a bounce wakes it.
    bool IsIdleAhead() const override { return !isMove; }

    void OnTriggerEnter2D(engine::Collider2D& other) override { GotHit(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { GotHit(other); }

protected:
    void Awake() override;
    void OnEnable() override { Reset(); }
    void Update() override;

private:
    void AcceptHit();
    void Shatter();
    // The ready look and layer, so a reused block is whole again.
    std::shared_ptr<engine::Sprite> readySprite_;
    int readyLayer_ = 0;
};

}  // namespace game

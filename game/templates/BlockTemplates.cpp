/*
 * Defines the templates for blocks, the enemy-only cell and the effects of a hit. BuildBlock
 * assembles every block from a BlockKind, and the MQ_BLOCK table supplies one such record per
 * method. A block's controller points to the EffectOnTop template and, if it can shatter, to
 * BrickBreak. Each template is a static inside its method, created on the first call and shared by
 * all later ones.
 */
#include "game/templates/BlockTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/OnTopTile.h"
#include "game/items/AutoInvisible.h"
#include "game/items/BlockController.h"
#include "game/items/BreakBlock.h"
#include "game/items/BreakBlockController.h"
#include "game/templates/GameLayers.h"
#include "game/templates/LevelObjectParts.h"
#include "game/templates/LevelTemplates.h"

namespace game {

using namespace engine;

namespace {

// Tuning of every block.
constexpr float kCell = 0.56f;
constexpr Vec3 kBounceSpeed{0, 2.5f, 0};  // a bump of 0.2 units in 0.08 s, and back
constexpr float kBounceHalfTime = 0.08f;
constexpr int kCoinBrickHits = 6;       // coins a coin brick gives before it is spent
// Close to the 0.16 s that the bump takes up and back (twice kBounceHalfTime), so change the two
// together.
constexpr float kKillZoneLife = 0.15f;  // seconds the zone over a hit block lasts
constexpr float kFragmentsLife = 0.9f;  // seconds until the fragments go back to the pool
constexpr float kFragmentsFadeAfter = 0.5f;
constexpr float kFragmentsFade = 0.6f;  // opacity per second, per fragment

// Brick has a still sprite and Box an animated one. Hidden has none and also selects a different
// starting layer.
enum class Look { Brick, Box, Hidden };

// Filled by position from the MQ_BLOCK rows, so a change in the order of these fields has to be
// made in every row too.
struct BlockKind {
    Item type;
    int numberHit;
    bool canBeBreak;
    Look look;
};

// Adds the solid box, the renderer and the controller, and passes the box on to the controller.
// Only the layer, the sprite and animator, and the controller's item, hit count and break settings
// depend on the kind.
void BuildBlock(GameObject& root, const BlockKind& kind) {
    root.layer = kind.look == Look::Hidden ? GameLayers::HiddenBlock : GameLayers::Block;
    auto* box = level_parts::AddBox(root, {kCell, kCell}, false);
    // Hidden blocks get a renderer as well; neither branch below gives it a sprite, so it draws
    // nothing at first.
    auto* renderer = root.AddComponent<SpriteRenderer>();
    renderer->sortingOrder = kLevelSortingOrder;
    if (kind.look == Look::Brick) renderer->sprite = AtlasSprite("items", "brick");
    if (kind.look == Look::Box) {
        renderer->sprite = AtlasSprite("items", "box_0");
        level_parts::AddLoopAnimator(root, "items", "box");
    }
    auto* block = root.AddComponent<BlockController>();
    block->type = kind.type;
    block->numberHit = kind.numberHit;
    block->canBeBreak = kind.canBeBreak;
    block->vectorMove = kBounceSpeed;
    block->timeMoveDefault = kBounceHalfTime;
    block->effectOnTop = &BlockTemplates::EffectOnTop();
    // Null for a block that cannot shatter. The addresses stored here and above stay valid because
    // both templates are statics that live until the program exits.
    block->effectDestroy = kind.canBeBreak ? &BlockTemplates::BrickBreak() : nullptr;
    block->boxCollider2D = box;
    block->spriteAfterHit = AtlasSprite("items", "block_spent");
    block->layerAfterHit = "Block";
}

// The piece is a child of the effect's root, so its position is relative to the block's centre and
// it belongs to the effect as a whole. Each piece carries its own speed.
void BuildFragment(GameObject& root, Vec3 local, Vec2 speed) {
    GameObject* piece = root.world().CreateGameObject("Fragment", &root.transform());
    piece->layer = GameLayers::Effect;
    piece->transform().SetLocalPosition(local);
    auto* renderer = piece->AddComponent<SpriteRenderer>();
    renderer->sprite = AtlasSprite("effects", "brick_fragment");
    renderer->sortingOrder = kLevelSortingOrder;
    piece->AddComponent<BreakBlock>()->speed = speed;
}

}  // namespace

// One template per block kind: what it gives, how many hits, whether it shatters, its look.
#define MQ_BLOCK(Name, ...)                                                                 \
    const Template& BlockTemplates::Name() {                                                \
        static const Template t("Level/" #Name,                                             \
                                [](GameObject& root) { BuildBlock(root, {__VA_ARGS__}); }); \
        return t;                                                                           \
    }

// The arguments are item, hits, breakable and look. The name becomes both the method and the
// template's name, so this row defines BrickBlock() and "Level/BrickBlock". A new kind needs a row
// here and a declaration in the header. This is the only breakable row, and so the only one that
// gets the BrickBreak effect.
MQ_BLOCK(BrickBlock, Item::NONE, 1, true, Look::Brick)
MQ_BLOCK(BrickBlockCoin, Item::COIN, kCoinBrickHits, false, Look::Brick)
MQ_BLOCK(BrickBlockLive, Item::LIVE, 1, false, Look::Brick)
MQ_BLOCK(BrickBlockShield, Item::SHIELD, 1, false, Look::Brick)
MQ_BLOCK(BrickBlockBullet, Item::BULLET, 1, false, Look::Brick)
MQ_BLOCK(BoxCoin, Item::COIN, 1, false, Look::Box)
MQ_BLOCK(BoxMushroom, Item::MUSHROOM, 1, false, Look::Box)
MQ_BLOCK(BoxBullet, Item::BULLET, 1, false, Look::Box)
MQ_BLOCK(BoxShield, Item::SHIELD, 1, false, Look::Box)
MQ_BLOCK(BoxLive, Item::LIVE, 1, false, Look::Box)
MQ_BLOCK(HiddenLive, Item::LIVE, 1, false, Look::Hidden)
MQ_BLOCK(HiddenCoin, Item::COIN, 1, false, Look::Hidden)
MQ_BLOCK(HiddenMushroom, Item::MUSHROOM, 1, false, Look::Hidden)
MQ_BLOCK(HiddenBullet, Item::BULLET, 1, false, Look::Hidden)
MQ_BLOCK(HiddenShield, Item::SHIELD, 1, false, Look::Hidden)

#undef MQ_BLOCK

const Template& BlockTemplates::TileForEnemy() {
    // There is no renderer, only a solid box on its own layer, which is what makes the cell
    // invisible.
    static const Template t("Level/TileForEnemy", [](GameObject& root) {
        root.layer = GameLayers::TileForEnemy;
        level_parts::AddBox(root, {kCell, kCell}, false);
    });
    return t;
}

const Template& BlockTemplates::EffectOnTop() {
    // With the root at the block's centre, the trigger is 0.504 wide and 0.2 high, centred 0.38
    // up. It therefore spans 0.28, the block's top edge, to 0.48, and stops 0.028 short of each
    // side, clear of the neighbouring cells.
    static const Template t("Level/EffectOnTop", [](GameObject& root) {
        root.layer = GameLayers::Gadget;
        root.tag = "EffectBlock";
        // Just over the block's top: the feet of whatever stands on it, and a coin lying there.
        level_parts::AddBox(root, {kCell * 0.9f, 0.2f}, true, {0, kCell * 0.5f + 0.1f});
        root.AddComponent<OnTopTile>();
        auto* timer = root.AddComponent<AutoInvisible>();
        timer->timeOut = kKillZoneLife;
        timer->Action = ACTION_INVISIBLE::DESPAWN;
    });
    return t;
}

const Template& BlockTemplates::BrickBreak() {
    static const Template t("Level/BrickBreak", [](GameObject& root) {
        root.layer = GameLayers::Effect;
        // A quarter of a cell, 0.14, puts each piece at the centre of one quadrant of the block.
        // Left and right speeds mirror each other, and the upper pair starts faster (6.5 against
        // 4.5), so the pieces spread apart.
        const float q = kCell * 0.25f;
        BuildFragment(root, {-q, q, 0}, {-1.6f, 6.5f});
        BuildFragment(root, {q, q, 0}, {1.6f, 6.5f});
        BuildFragment(root, {-q, -q, 0}, {-1.2f, 4.5f});
        BuildFragment(root, {q, -q, 0}, {1.2f, 4.5f});
        auto* effect = root.AddComponent<BreakBlockController>();
        effect->timeOut = kFragmentsLife;
        effect->timeTransperant = kFragmentsFadeAfter;
        effect->speedColor = kFragmentsFade;
    });
    return t;
}

}  // namespace game

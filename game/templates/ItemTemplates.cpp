/*
 * Assembles the pickups, the coin sparkle and the objects that release items and keep coins
 * spinning. An accessor creates its template on the first call, from a name and a builder lambda,
 * and returns the same static object afterwards, so its address can be kept for the rest of the
 * program. BuildRollingItem holds what the mushroom, life and shield have in common. Two functions
 * pass the addresses on: BuildLevelItemParts gives the released pickups to a spawner, while
 * FillBlockAndItemTemplates gives the things a map places to the catalogue.
 */
#include "game/templates/ItemTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/items/AutoInvisible.h"
#include "game/items/ItemBullet.h"
#include "game/items/ItemCoin.h"
#include "game/items/ItemCoinSpawn.h"
#include "game/items/ItemKey.h"
#include "game/items/ItemLife.h"
#include "game/items/ItemMushroom.h"
#include "game/items/ItemShield.h"
#include "game/items/ItemSpawnController.h"
#include "game/level/MapAssetManager.h"
#include "game/physics/BaseObjectController.h"
#include "game/physics/BaseObjectMove.h"
#include "game/templates/BlockTemplates.h"
#include "game/templates/GameLayers.h"
#include "game/templates/LevelObjectParts.h"
#include "game/templates/LevelTemplates.h"

namespace game {

using namespace engine;

namespace {

// Tuning of the pickups.
constexpr float kItemBox = 0.46f;  // edge of a pickup's box
constexpr float kCoinBox = 0.36f;
constexpr Vec3 kRiseSpeed{0, 1.6f, 0};  // out of the block, units/s
constexpr float kRiseTime = 0.375f;     // 0.6 units: clear of the block's top
constexpr float kMushroomSpeed = 2.0f;  // along the ground, units/s
constexpr float kLifeSpeed = 2.5f;
constexpr float kShieldSpeed = 2.0f;
constexpr Vec3 kBulletRise{0, 1.6f, 0};  // the bullet power-up rises a cell and settles
// 1.6 units/s for 0.35 s is 0.56 units, one cell; changing the speed alone changes the height too.
constexpr float kBulletRiseTime = 0.35f;
constexpr float kCoinPopTime = 0.3f;  // each leg of a block coin: 1.5 units up, then down
constexpr float kSparkleTime = 0.3f;

// A pickup that rises out of its block and then rolls, turning at walls.
template <class T>
void BuildRollingItem(GameObject& root, const char* frame, float speed) {
    root.layer = GameLayers::Item;
    root.AddComponent<Rigidbody2D>();
    auto* box = level_parts::AddBox(root, {kItemBox, kItemBox}, true);
    // The look starts at the bottom edge of the box, 0.46 / 2 = 0.23 below the root, and follows
    // kItemBox when that changes.
    level_parts::AddLook(root, "items", frame, {0, -kItemBox / 2, 0});
    // BaseObjectMove and the item both get a pointer to this controller, so it has to exist before
    // them.
    auto* body = root.AddComponent<BaseObjectController>();
    body->boxCollider2D = box;
    body->speed = speed;
    body->gravity = -15;
    body->numberRayHorizontal = 3;
    body->numberRayVertical = 3;
    body->layerNotPass = GameLayers::ItemSolid();
    body->startRightFirst = true;
    root.AddComponent<BaseObjectMove>()->baseObjectController = body;
    // T is filled in through baseObjectController, timeMoveDefaut and speedMove, so a new rolling
    // pickup has to offer those three fields under these spellings or it will not compile.
    auto* item = root.AddComponent<T>();
    item->baseObjectController = body;
    item->timeMoveDefaut = kRiseTime;
    item->speedMove = kRiseSpeed;
}

}  // namespace

const Template& ItemTemplates::Coin() {
    static const Template t("Level/Coin", [](GameObject& root) {
        root.layer = GameLayers::Item;
        level_parts::AddBox(root, {kCoinBox, kCoinBox}, true);
        auto* coin = root.AddComponent<ItemCoin>();
        // The renderer sits on the Look child, not on the root, and no animator is added; coin_0
        // is also the frame the coin model in BuildLevelItemParts starts from.
        coin->spriteRenderer = level_parts::AddLook(root, "items", "coin_0");
        coin->effectEatCoin = &CoinSparkle();
    });
    return t;
}

const Template& ItemTemplates::ItemKey() {
    static const Template t("Level/ItemKey", [](GameObject& root) {
        root.layer = GameLayers::Item;
        level_parts::AddBox(root, {0.4f, 0.56f}, true);
        auto* renderer = root.AddComponent<SpriteRenderer>();
        renderer->sprite = AtlasSprite("items", "key_0");
        renderer->sortingOrder = kLevelSortingOrder;
        level_parts::AddLoopAnimator(root, "items", "key_wait");
        // Inside a member of ItemTemplates the bare name ItemKey means the static function, so
        // game:: is needed to reach the component class. The same holds for the mushroom, life,
        // shield and bullet.
        auto* key = root.AddComponent<game::ItemKey>();
        key->spriteRenderer = renderer;
        key->spriteActive = AtlasSprite("items", "key_taken");
    });
    return t;
}

const Template& ItemTemplates::CoinSpawn() {
    static const Template t("Level/CoinSpawn", [](GameObject& root) {
        root.layer = GameLayers::Effect;
        auto* renderer = root.AddComponent<SpriteRenderer>();
        renderer->sprite = AtlasSprite("items", "coin_0");
        renderer->sortingOrder = kLevelSortingOrder;
        level_parts::AddLoopAnimator(root, "items", "coin_spin");
        root.AddComponent<ItemCoinSpawn>()->timeMoveDefault = kCoinPopTime;
    });
    return t;
}

const Template& ItemTemplates::ItemMushroom() {
    static const Template t("Level/ItemMushroom", [](GameObject& root) {
        BuildRollingItem<game::ItemMushroom>(root, "mushroom", kMushroomSpeed);
    });
    return t;
}

const Template& ItemTemplates::ItemLife() {
    static const Template t("Level/ItemLife", [](GameObject& root) {
        BuildRollingItem<game::ItemLife>(root, "life", kLifeSpeed);
    });
    return t;
}

const Template& ItemTemplates::ItemShield() {
    static const Template t("Level/ItemShield", [](GameObject& root) {
        BuildRollingItem<game::ItemShield>(root, "shield", kShieldSpeed);
    });
    return t;
}

const Template& ItemTemplates::ItemBullet() {
    static const Template t("Level/ItemBullet", [](GameObject& root) {
        // Built without BuildRollingItem: with no Rigidbody2D, BaseObjectController or
        // BaseObjectMove it gets only the rise settings, and no rolling speed or gravity.
        root.layer = GameLayers::Item;
        level_parts::AddBox(root, {kItemBox, kItemBox}, true);
        level_parts::AddLook(root, "items", "bullet_item", {0, -kItemBox / 2, 0});
        auto* item = root.AddComponent<game::ItemBullet>();
        item->timeMoveDefaut = kBulletRiseTime;
        item->speedMove = kBulletRise;
    });
    return t;
}

const Template& ItemTemplates::CoinSparkle() {
    static const Template t("Level/CoinSparkle", [](GameObject& root) {
        root.layer = GameLayers::Effect;
        auto* renderer = root.AddComponent<SpriteRenderer>();
        renderer->sprite = AtlasSprite("effects", "sparkle_0");
        renderer->sortingOrder = kLevelSortingOrder;
        level_parts::AddLoopAnimator(root, "effects", "coin_sparkle");
        // The animator is not what removes the object; this timer is, after 0.3 s. The time is a
        // constant and not read from the clip, so a longer coin_sparkle needs a larger
        // kSparkleTime to be seen whole.
        auto* timer = root.AddComponent<AutoInvisible>();
        timer->timeOut = kSparkleTime;
        timer->Action = ACTION_INVISIBLE::DESPAWN;
    });
    return t;
}

LevelItemParts BuildLevelItemParts(World& world) {
    LevelItemParts parts;
    // A call creates two new objects, so a second call in the same scene would leave two spawners
    // and two models. The returned pointers refer to components of those objects and do not own
    // them.
    GameObject* spawner = world.CreateGameObject("ItemSpawnController");
    auto* items = spawner->AddComponent<ItemSpawnController>();
    items->itemCoinSpawn = &ItemTemplates::CoinSpawn();
    items->itemMushroom = &ItemTemplates::ItemMushroom();
    items->itemBullet = &ItemTemplates::ItemBullet();
    items->itemLive = &ItemTemplates::ItemLife();
    items->itemShield = &ItemTemplates::ItemShield();
    parts.itemSpawnController = items;

    // Never drawn itself: it only keeps the spinning picture every level coin shows.
    GameObject* model = world.CreateGameObject("CoinModel");
    parts.coinModel = model->AddComponent<SpriteRenderer>();
    parts.coinModel->sprite = AtlasSprite("items", "coin_0");
    // Alpha 0 hides the model while the object and its renderer stay active, so the animator below
    // can go on changing the sprite.
    parts.coinModel->color.a = 0;
    level_parts::AddLoopAnimator(*model, "items", "coin_spin");
    return parts;
}

// Asking for the addresses also creates the templates not used before. The popping coin and the
// mushroom, life, shield and bullet pickups are not entered here; they go to the spawner in
// BuildLevelItemParts. A new kind of block needs its own line.
void FillBlockAndItemTemplates(MapAssetManager& catalogue) {
    catalogue.templateCoin = &ItemTemplates::Coin();
    catalogue.templateItemkey = &ItemTemplates::ItemKey();
    catalogue.templateBrickBlock = &BlockTemplates::BrickBlock();
    catalogue.templateBrickBlockCoin = &BlockTemplates::BrickBlockCoin();
    catalogue.templateBrickBlockLive = &BlockTemplates::BrickBlockLive();
    catalogue.templateBrickBlockShield = &BlockTemplates::BrickBlockShield();
    catalogue.templateBrickBlockBullet = &BlockTemplates::BrickBlockBullet();
    catalogue.templateBoxMushroom = &BlockTemplates::BoxMushroom();
    catalogue.templateBoxBullet = &BlockTemplates::BoxBullet();
    catalogue.templateBoxCoin = &BlockTemplates::BoxCoin();
    catalogue.templateBoxShield = &BlockTemplates::BoxShield();
    catalogue.templateBoxLive = &BlockTemplates::BoxLive();
    catalogue.templateHiddenLive = &BlockTemplates::HiddenLive();
    catalogue.templateHiddenCoin = &BlockTemplates::HiddenCoin();
    catalogue.templateHiddenMushroom = &BlockTemplates::HiddenMushroom();
    catalogue.templateHiddenBullet = &BlockTemplates::HiddenBullet();
    catalogue.templateHiddenShield = &BlockTemplates::HiddenShield();
    catalogue.templateTileForEnemy = &BlockTemplates::TileForEnemy();
}

}  // namespace game

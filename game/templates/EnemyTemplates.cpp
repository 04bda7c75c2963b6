#include "game/templates/EnemyTemplates.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/BaseEnemyController.h"
#include "game/enemies/EnemyHealth.h"
#include "game/enemies/EnemyMoveLoop.h"
#include "game/enemies/EnemyPlant.h"
#include "game/enemies/GiveDamageToPlayer.h"
#include "game/enemies/PlantMouth.h"
#include "game/level/MapAssetManager.h"
#include "game/physics/BaseEnemyMove.h"
#include "game/physics/BaseObjectController.h"
#include "game/physics/ObjectMoveLoop.h"
#include "game/physics/StomptableObject.h"
#include "game/templates/GameLayers.h"
#include "game/templates/LevelObjectParts.h"
#include "game/templates/LevelTemplates.h"

namespace game {

using namespace engine;

namespace {

// Tuning of the enemies (the player runs at 4 units/s and jumps 2.4 units high).
constexpr Vec2 kMushroomBox{0.5f, 0.5f};
constexpr float kMushroomSpeed = 1.2f;  // slow enough to jump over from a standstill
constexpr Vec2 kPlantBox{0.46f, 0.6f};
// The map puts a plant in the left cell over a pipe two cells wide: it shows over the middle.
constexpr float kPlantOffsetX = 0.28f;
constexpr float kPlantSunk = 0.62f;  // how far the head hides in the pipe
constexpr float kPlantRise = 0.5f, kPlantUp = 2.0f, kPlantDown = 1.8f;  // seconds of each phase
constexpr Vec2 kFishBox{0.5f, 0.36f};
constexpr Vec2 kFishLeap{1.2f, 9.0f};  // 4 units up out of the water, drifting right
constexpr float kFishPause = 1.6f;     // seconds under water between leaps
constexpr Vec2 kFireballBox{0.28f, 0.28f};
constexpr Vec2 kFireballLeap{0, 8.0f};  // 3.2 units out of the lava
constexpr float kFireballPause = 1.4f;
constexpr float kGravity = -15;  // the bodies' fall, as the player's
constexpr int kStompRays = 3;
constexpr int kStompDamage = 1;

// The kinematic body every enemy carries, off until the enemy wakes.
BaseObjectController* AddBody(GameObject& root, BoxCollider2D* box) {
    auto* body = root.AddComponent<BaseObjectController>();
    body->boxCollider2D = box;
    body->gravity = kGravity;
    body->numberRayHorizontal = 3;
    body->numberRayVertical = 3;
    body->layerNotPass = GameLayers::EnemySolid();
    body->SetEnabled(false);
    return body;
}

StomptableObject* AddStompDetector(GameObject& root, BoxCollider2D* box) {
    auto* stomp = root.AddComponent<StomptableObject>();
    stomp->boxCollider2D = box;
    stomp->numberRay = kStompRays;
    stomp->layerPlayer = LayerMask{}.Add(GameLayers::Player);
    stomp->damageStomptable = kStompDamage;
    stomp->SetEnabled(false);
    return stomp;
}

EnemyHealth* AddHealth(GameObject& root, int hitPoints, Animator* animator) {
    auto* health = root.AddComponent<EnemyHealth>();
    health->numberHealth = hitPoints;
    health->animator = animator;
    return health;
}

// The enemy's own trigger on "Monster", marked as one body with its children.
BoxCollider2D* AddEnemyBox(GameObject& root, Vec2 size) {
    root.layer = GameLayers::Monster;
    root.AddComponent<Rigidbody2D>();
    return level_parts::AddBox(root, size, true);
}

Animator* AddLiveAndDead(SpriteRenderer& look, const char* liveClip, const char* deadFrame) {
    static std::map<std::string, std::shared_ptr<const AnimatorController>> shared;
    auto& controller = shared[liveClip];
    if (!controller)
        controller = level_parts::LiveAndDeadController("enemies", liveClip, deadFrame);
    auto* animator = look.gameObject().AddComponent<Animator>();
    animator->SetController(controller);
    animator->SetEnabled(false);
    return animator;
}

void BuildMushroom(GameObject& root) {
    BoxCollider2D* box = AddEnemyBox(root, kMushroomBox);
    SpriteRenderer* look =
        level_parts::AddLook(root, "enemies", "mushroom_walk_0", {0, -kMushroomBox.y / 2, 0});
    auto* enemy = root.AddComponent<BaseEnemyController>();
    enemy->collider2D = box;
    enemy->animator = AddLiveAndDead(*look, "mushroom_walk", "mushroom_dead");
    enemy->baseObjectController = AddBody(root, box);
    auto* walker = root.AddComponent<BaseEnemyMove>();
    walker->baseObjectController = enemy->baseObjectController;
    walker->speedMove = kMushroomSpeed;
    walker->startDirection = -1;
    walker->SetEnabled(false);
    enemy->baseEnemyMove = walker;
    enemy->stomptableObject = AddStompDetector(root, box);
    enemy->healthController = AddHealth(root, 1, enemy->animator);
    root.AddComponent<GiveDamageToPlayer>();
}

// The bite clip with the head rising out of the pipe, showing, sinking and waiting inside.
std::shared_ptr<AnimationClip> PlantClip() {
    auto atlas = Atlas("enemies");
    auto bite = atlas ? atlas->Clip("plant_bite") : nullptr;
    auto clip = bite ? std::make_shared<AnimationClip>(*bite) : std::make_shared<AnimationClip>();
    const float up = -kPlantBox.y / 2, down = up - kPlantSunk;
    const float t1 = kPlantRise, t2 = t1 + kPlantUp, t3 = t2 + kPlantRise, t4 = t3 + kPlantDown;
    const float x = kPlantOffsetX;
    clip->positionKeys = {{0, {x, down, 0}},
                          {t1, {x, up, 0}},
                          {t2, {x, up, 0}},
                          {t3, {x, down, 0}},
                          {t4, {x, down, 0}}};
    clip->loop = true;
    return clip;
}

void BuildPlant(GameObject& root) {
    BoxCollider2D* box = AddEnemyBox(root, kPlantBox);
    box->SetOffset({kPlantOffsetX, 0});
    SpriteRenderer* look = level_parts::AddLook(root, "enemies", "plant_closed",
                                                {kPlantOffsetX, -kPlantBox.y / 2 - kPlantSunk, 0});
    // The head carries the bite: its trigger moves with the picture, in and out of the pipe.
    GameObject& head = look->gameObject();
    head.layer = GameLayers::Monster;
    level_parts::AddBox(head, kPlantBox, true, {0, kPlantBox.y / 2});
    head.AddComponent<GiveDamageToPlayer>();
    static const auto controller = [] {
        auto c = level_parts::LiveAndDeadController("enemies", "plant_bite", "plant_dead");
        c->states[0].clip = PlantClip();
        return std::shared_ptr<const AnimatorController>(c);
    }();
    auto* animator = head.AddComponent<Animator>();
    animator->SetController(controller);
    animator->SetEnabled(false);

    auto* enemy = root.AddComponent<EnemyPlant>();
    enemy->collider2D = box;
    enemy->animator = animator;
    enemy->baseObjectController = AddBody(root, box);
    // Facing right at a positive scale, so the death throw does not mirror it off the pipe.
    enemy->baseObjectController->startRightFirst = true;
    enemy->healthController = AddHealth(root, 1, animator);
    auto* mouth = root.AddComponent<PlantMouth>();
    mouth->plant = enemy;
    mouth->head = &head.transform();
    // Out once its top clears the pipe's mouth.
    mouth->hiddenBelow = -kPlantBox.y / 2 - kPlantSunk + 0.05f;
}

void BuildFish(GameObject& root) {
    BoxCollider2D* box = AddEnemyBox(root, kFishBox);
    SpriteRenderer* look = level_parts::AddLook(root, "enemies", "fish_0");
    auto* enemy = root.AddComponent<EnemyMoveLoop>();
    enemy->collider2D = box;
    enemy->animator = AddLiveAndDead(*look, "fish_swim", "fish_dead");
    enemy->baseObjectController = AddBody(root, box);
    auto* loop = root.AddComponent<ObjectMoveLoop>();
    loop->startSpeed = kFishLeap;
    loop->timeDelay = kFishPause;
    loop->delayStart = 0.5f;
    loop->body = &look->transform();
    loop->offsetAngle = 0;  // the art faces right, as the flight turns it
    loop->animator = enemy->animator;
    enemy->objectMoveLoop = loop;
    enemy->stomptableObject = AddStompDetector(root, box);
    enemy->healthController = AddHealth(root, 1, enemy->animator);
    root.AddComponent<GiveDamageToPlayer>();
}

void BuildFireball(GameObject& root) {
    root.layer = GameLayers::EnemyBullet;
    root.AddComponent<Rigidbody2D>();
    level_parts::AddBox(root, kFireballBox, true);
    SpriteRenderer* look = level_parts::AddLook(root, "items", "fireball_0");
    auto* animator = level_parts::AddLoopAnimator(look->gameObject(), "items", "fireball_spin");
    animator->SetEnabled(false);
    auto* loop = root.AddComponent<ObjectMoveLoop>();
    loop->startSpeed = kFireballLeap;
    loop->timeDelay = kFireballPause;
    loop->delayStart = 0.3f;
    loop->body = &look->transform();
    loop->animator = animator;
    loop->PlaySoundOnStart = true;
    root.AddComponent<GiveDamageToPlayer>();
}

}  // namespace

const Template& EnemyTemplates::Mushroom() {
    static const Template t("Enemy/Mushroom", BuildMushroom);
    return t;
}

const Template& EnemyTemplates::Plant() {
    static const Template t("Enemy/Plant", BuildPlant);
    return t;
}

const Template& EnemyTemplates::Fish() {
    static const Template t("Enemy/Fish", BuildFish);
    return t;
}

const Template& EnemyTemplates::Fireball() {
    static const Template t("Level/Fireball", BuildFireball);
    return t;
}

void FillEnemyTemplates(MapAssetManager& catalogue) {
    catalogue.mushroom = &EnemyTemplates::Mushroom();
    catalogue.plant = &EnemyTemplates::Plant();
    catalogue.fish = &EnemyTemplates::Fish();
    catalogue.templateFireball = &EnemyTemplates::Fireball();
}

}  // namespace game

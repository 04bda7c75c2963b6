#include "game/templates/HazardTemplates.h"

#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/BossBullet.h"
#include "game/enemies/BossController.h"
#include "game/enemies/BulletBallController.h"
#include "game/enemies/BulletCannon.h"
#include "game/enemies/CannonController.h"
#include "game/enemies/DragonController.h"
#include "game/enemies/EnemyHealth.h"
#include "game/enemies/EnemyTurtleMove.h"
#include "game/enemies/FireballChain.h"
#include "game/enemies/GiveDamageToPlayer.h"
#include "game/enemies/SpikeBall.h"
#include "game/enemies/TurtleShield.h"
#include "game/items/AutoInvisible.h"
#include "game/level/MapAssetManager.h"
#include "game/physics/AutoRotation.h"
#include "game/physics/BaseEnemyMove.h"
#include "game/physics/BaseObjectController.h"
#include "game/physics/StomptableObject.h"
#include "game/templates/GameLayers.h"
#include "game/templates/LevelObjectParts.h"
#include "game/templates/LevelTemplates.h"

namespace game {

using namespace engine;

namespace {

// Tuning (the player runs at 4 units/s, jumps 2.4 units high and falls at -15 units/s²).
constexpr float kGravity = -15;
// Turtles walk like the mushroom; the poisonous one is half as fast again.
constexpr Vec2 kTurtleBox{0.5f, 0.6f};
constexpr float kTurtleSpeed = 1.2f, kPoisonTurtleSpeed = 1.8f;
constexpr float kTurtleHopSpeed = 6;                              // hops 1.2 units
constexpr float kFlyingTurtleGravity = -6, kFlyingTurtleHop = 5;  // floats 2 units up, 1.7 s
// A kicked shell slides at one and a half times the player's run: it gets away, and a player
// running after it never catches it from behind.
constexpr Vec2 kShellBox{0.5f, 0.38f};
constexpr float kShellSpeed = 6;
// The dragon patrols slowly and races at just over the player's speed.
constexpr Vec2 kDragonBox{0.66f, 0.6f};
constexpr float kDragonFireRate = 4, kDragonAhead = 6, kDragonLeg = 2;
constexpr Vec3 kDragonPatrol{1, 0, 0}, kDragonRace{4.5f, 0, 0};
constexpr int kDragonHitPoints = 3;
constexpr Vec2 kSpikeBallBox{0.4f, 0.4f};
// The boss: 5 hit points (bullets or stomps; the key deals 10), short walks toward the player,
// a hop of 1.6 units now and then, and slow shots at the height of a small player's head.
constexpr Vec2 kBossBox{0.9f, 0.95f};
constexpr float kBossSpeed = 1.5f, kBossJump = 7;
constexpr int kBossHitPoints = 5;
constexpr Vec2 kBossFireRate{2, 3.5f}, kBossJumpEvery{2.5f, 4.5f};
constexpr Vec2 kBossPause{0.8f, 1.6f}, kBossWalk{0.8f, 1.6f};
constexpr Vec2 kBossBulletBox{0.4f, 0.24f};
constexpr float kBossBulletSpeed = 5;
// The cannon fires every 2.5 s at a player within 7 units across and 4 up or down. Its shot is
// just faster than the player runs, so one fired ahead is never caught up with.
constexpr float kCell = 0.56f;
constexpr Vec2 kCannonRange{14, 8};
constexpr float kCannonInterval = 2.5f;
constexpr Vec2 kCannonBulletBox{0.5f, 0.3f};
constexpr float kCannonBulletSpeed = 4.5f;
// The fireball chain: six fireballs 0.4 apart, a turn every 4.8 s. Its tip reaches 2.1 units,
// just into the head of a small player walking on the floor 4.5 cells below the pivot.
constexpr int kChainFireballs = 6;
constexpr float kChainSpacing = 0.4f, kChainTurnRate = -75;
constexpr Vec2 kChainFireballBox{0.26f, 0.26f};

// A short effect that plays `clip` of the effects atlas once and goes back to the pool.
void BuildEffect(GameObject& root, const char* clip, const char* firstFrame, float seconds) {
    root.layer = GameLayers::Effect;
    auto* renderer = root.AddComponent<SpriteRenderer>();
    renderer->sprite = AtlasSprite("effects", firstFrame);
    renderer->sortingOrder = kLevelSortingOrder;
    level_parts::AddLoopAnimator(root, "effects", clip);
    auto* timer = root.AddComponent<AutoInvisible>();
    timer->timeOut = seconds;
    timer->Action = ACTION_INVISIBLE::DESPAWN;
}

GameObject* Child(GameObject& parent, const char* name, Vec3 local, int layer) {
    GameObject* child = parent.world().CreateGameObject(name, &parent.transform());
    child->layer = layer;
    child->transform().SetLocalPosition(local);
    return child;
}

// What ends an enemy's shot: solid geometry and the invisible walls, so a shot flying on past
// the map's right end is not kept for ever.
LayerMask ShotSolid() {
    return GameLayers::ItemSolid().Add(GameLayers::Border);
}

BaseObjectController* AddBody(GameObject& root, BoxCollider2D* box, LayerMask solid) {
    auto* body = root.AddComponent<BaseObjectController>();
    body->boxCollider2D = box;
    body->gravity = kGravity;
    body->numberRayHorizontal = 3;
    body->numberRayVertical = 3;
    body->layerNotPass = solid;
    return body;
}

StomptableObject* AddStompDetector(GameObject& root, BoxCollider2D* box, int damage) {
    auto* stomp = root.AddComponent<StomptableObject>();
    stomp->boxCollider2D = box;
    stomp->numberRay = 3;
    stomp->layerPlayer = LayerMask{}.Add(GameLayers::Player);
    stomp->damageStomptable = damage;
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

Animator* AddLiveAndDead(SpriteRenderer& look, const std::string& liveClip,
                         const std::string& deadFrame) {
    static std::map<std::string, std::shared_ptr<const AnimatorController>> shared;
    auto& controller = shared[liveClip];
    if (!controller)
        controller = level_parts::LiveAndDeadController("enemies", liveClip, deadFrame);
    auto* animator = look.gameObject().AddComponent<Animator>();
    animator->SetController(controller);
    animator->SetEnabled(false);
    return animator;
}

// The parts every enemy of the base kind shares, all dormant until it wakes.
void WireDormantEnemy(BaseEnemyController& enemy, GameObject& root, BoxCollider2D* box,
                      Animator* animator, int hitPoints, int stompDamage) {
    enemy.collider2D = box;
    enemy.animator = animator;
    enemy.baseObjectController = AddBody(root, box, GameLayers::EnemySolid());
    enemy.baseObjectController->SetEnabled(false);
    if (stompDamage > 0) {
        enemy.stomptableObject = AddStompDetector(root, box, stompDamage);
        enemy.stomptableObject->SetEnabled(false);
    }
    enemy.healthController = AddHealth(root, hitPoints, animator);
}

struct TurtleKind {
    const char* name;
    const char* walkClip;
    const char* deadFrame;
    const char* shellFrame;
    const char* shellClip;
    float speed;
    float hop;  // 0: walks without hopping
    float gravity;
};

constexpr TurtleKind kWalking{
    "TortoiseMove", "turtle_walk", "turtle_dead", "shell_green_0", "shell_spin", kTurtleSpeed, 0,
    kGravity};
constexpr TurtleKind kJumping{"TortoiseJump",   "turtle_jump", "turtle_jump_dead", "shell_red_0",
                              "shell_red_spin", kTurtleSpeed,  kTurtleHopSpeed,    kGravity};
constexpr TurtleKind kFlying{"TortoiseFly",    "turtle_fly",        "turtle_fly_dead",
                             "shell_blue_0",   "shell_blue_spin",   kTurtleSpeed,
                             kFlyingTurtleHop, kFlyingTurtleGravity};
constexpr TurtleKind kPoison{"TortoisePoison",
                             "turtle_poison_walk",
                             "turtle_poison_dead",
                             "shell_poison_0",
                             "shell_poison_spin",
                             kPoisonTurtleSpeed,
                             0,
                             kGravity};

// Resting frame and the spin clip while the body moves ("SpeedX" from the body).
std::shared_ptr<const AnimatorController> ShellController(const TurtleKind& kind) {
    auto atlas = Atlas("enemies");
    auto rest = std::make_shared<AnimationClip>();
    if (atlas)
        if (auto sprite = atlas->Find(kind.shellFrame)) rest->frames.push_back(sprite);
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("IsGround");
    c->AddFloat("SpeedX");
    c->AddFloat("SpeedY");
    int still = c->AddState("Rest", rest);
    int spin = c->AddState("Spin", atlas ? atlas->Clip(kind.shellClip) : nullptr);
    c->AddTransition(still, spin).When("SpeedX", AnimatorController::Mode::Greater, 0.1f);
    c->AddTransition(spin, still).When("SpeedX", AnimatorController::Mode::Less, 0.1f);
    return c;
}

void BuildShell(GameObject& root, const TurtleKind& kind) {
    BoxCollider2D* box = AddEnemyBox(root, kShellBox);
    SpriteRenderer* look =
        level_parts::AddLook(root, "enemies", kind.shellFrame, {0, -kShellBox.y / 2, 0});
    auto* animator = look->gameObject().AddComponent<Animator>();
    animator->SetController(ShellController(kind));
    auto* shell = root.AddComponent<TurtleShield>();
    shell->collider2D = box;
    shell->speedMove = kShellSpeed;
    // Shells slide off ledges and through the cells that only turn walkers.
    shell->baseObjectController = AddBody(root, box, GameLayers::ItemSolid());
    shell->baseObjectController->animator = animator;
    shell->stomptableObject = AddStompDetector(root, box, 0);
}

const Template& ShellOf(const TurtleKind& kind) {
    static std::map<const TurtleKind*, std::unique_ptr<Template>> shells;
    auto& shell = shells[&kind];
    if (!shell)
        shell = std::make_unique<Template>(std::string("Enemy/Shell/") + kind.name,
                                           [&kind](GameObject& root) { BuildShell(root, kind); });
    return *shell;
}

void BuildTurtle(GameObject& root, const TurtleKind& kind) {
    BoxCollider2D* box = AddEnemyBox(root, kTurtleBox);
    SpriteRenderer* look = level_parts::AddLook(root, "enemies", std::string(kind.walkClip) + "_0",
                                                {0, -kTurtleBox.y / 2, 0});
    auto* turtle = root.AddComponent<EnemyTurtleMove>();
    WireDormantEnemy(*turtle, root, box, AddLiveAndDead(*look, kind.walkClip, kind.deadFrame), 1,
                     1);
    turtle->baseObjectController->startRightFirst = true;  // the art faces right
    turtle->baseObjectController->gravity = kind.gravity;
    turtle->baseObjectController->jumpSpeed = kind.hop;
    auto* walker = root.AddComponent<BaseEnemyMove>();
    walker->baseObjectController = turtle->baseObjectController;
    walker->speedMove = kind.speed;
    walker->startDirection = -1;
    walker->canJumpWhenGrounded = kind.hop > 0;
    walker->SetEnabled(false);
    turtle->baseEnemyMove = walker;
    // The shell appears with its bottom where the turtle's feet were.
    turtle->shieldTransform =
        &Child(root, "ShieldPos", {0, (kShellBox.y - kTurtleBox.y) / 2, 0}, GameLayers::Effect)
             ->transform();
    turtle->shieldTemplate = &ShellOf(kind);
    root.AddComponent<GiveDamageToPlayer>();
}

const Template& TurtleOf(const TurtleKind& kind) {
    static std::map<const TurtleKind*, std::unique_ptr<Template>> turtles;
    auto& turtle = turtles[&kind];
    if (!turtle)
        turtle = std::make_unique<Template>(std::string("Enemy/") + kind.name,
                                            [&kind](GameObject& root) { BuildTurtle(root, kind); });
    return *turtle;
}

// Patrol, hold the ball up for the last second before a drop, die: "Hold", "Drop" and "Die" are
// triggers here.
std::shared_ptr<const AnimatorController> DragonController() {
    static const auto controller = [] {
        auto atlas = Atlas("enemies");
        auto frame = [&](const char* name) {
            auto clip = std::make_shared<AnimationClip>();
            if (atlas)
                if (auto sprite = atlas->Find(name)) clip->frames.push_back(sprite);
            clip->loop = false;
            return clip;
        };
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger("Hold");
        c->AddTrigger("Drop");
        c->AddTrigger("Die");
        c->AddTrigger("TakeDamage");
        int walk = c->AddState("Walk", atlas ? atlas->Clip("dragon_walk") : nullptr);
        int hold = c->AddState("Hold", frame("dragon_hold"));
        int dead = c->AddState("Dead", frame("dragon_dead"));
        c->AddTransition(walk, hold).When("Hold");
        c->AddTransition(hold, walk).When("Drop");
        c->AddTransition(AnimatorController::kAnyState, dead).When("Die");
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

void BuildDragon(GameObject& root) {
    BoxCollider2D* box = AddEnemyBox(root, kDragonBox);
    SpriteRenderer* look =
        level_parts::AddLook(root, "enemies", "dragon_walk_0", {0, -kDragonBox.y / 2, 0});
    auto* animator = look->gameObject().AddComponent<Animator>();
    animator->SetController(DragonController());
    auto* dragon = root.AddComponent<game::DragonController>();
    dragon->healthController = AddHealth(root, kDragonHitPoints, nullptr);
    dragon->animator = animator;
    dragon->fireRate = kDragonFireRate;
    dragon->distanceMoveFast = kDragonAhead;
    dragon->timeMoveNormalDefault = kDragonLeg;
    dragon->speedMoveNormal = kDragonPatrol;
    dragon->speedMoveFast = kDragonRace;
    // The held ball hangs just below the body, so the dropped one starts clear of it.
    GameObject* held =
        Child(root, "SpikeBallPos", {0, -kDragonBox.y / 2 - kSpikeBallBox.y / 2 - 0.05f, 0},
              GameLayers::Effect);
    auto* heldLook = held->AddComponent<SpriteRenderer>();
    heldLook->sprite = AtlasSprite("enemies", "spike_ball");
    heldLook->sortingOrder = kLevelSortingOrder;
    held->SetActive(false);
    dragon->spikeBallPos = &held->transform();
    dragon->spikeBall = &HazardTemplates::SpikeBall();
    // A stomp costs it a hit point, like a bullet.
    StomptableObject* stomp = AddStompDetector(root, box, 1);
    EnemyHealth* health = dragon->healthController;
    stomp->OnStomptable.Add(
        [health](int damage, GameObject* source) { health->TakeDamage(damage, source); });
    root.AddComponent<GiveDamageToPlayer>();
}

void BuildSpikeBall(GameObject& root) {
    root.layer = GameLayers::EnemyDrop;
    root.AddComponent<Rigidbody2D>();
    level_parts::AddBox(root, kSpikeBallBox, true);
    SpriteRenderer* look = level_parts::AddLook(root, "enemies", "spike_ball");
    auto* spin = root.AddComponent<BulletBallController>();
    spin->body = &look->transform();
    spin->speedRotate = {0, 0, -360};
    auto* ball = root.AddComponent<game::SpikeBall>();
    ball->effectDisappear = &HazardTemplates::Puff();
    ball->enemyTemplate = &HazardTemplates::TortoiseMove();
    root.AddComponent<GiveDamageToPlayer>();
}

void BuildBoss(GameObject& root) {
    BoxCollider2D* box = AddEnemyBox(root, kBossBox);
    SpriteRenderer* look =
        level_parts::AddLook(root, "enemies", "boss_walk_0", {0, -kBossBox.y / 2, 0});
    auto* boss = root.AddComponent<BossController>();
    WireDormantEnemy(*boss, root, box, AddLiveAndDead(*look, "boss_walk", "boss_dead"),
                     kBossHitPoints, 1);
    // The art faces right; the boss starts turned left, towards the player coming in.
    root.transform().SetLocalScale({-1, 1, 1});
    boss->baseObjectController->startRightFirst = true;
    boss->baseObjectController->speed = kBossSpeed;
    boss->baseObjectController->jumpSpeed = kBossJump;
    boss->forceDie = {1, 6};
    boss->bossBullet = &HazardTemplates::BossBullet();
    // In front of the mouth.
    boss->bulletSpawnPos =
        &Child(root, "BulletSpawn", {kBossBox.x / 2 + 0.1f, 0.1f, 0}, GameLayers::Effect)
             ->transform();
    boss->rangeFirerate = kBossFireRate;
    boss->rangeTimeJump = kBossJumpEvery;
    boss->rangeTimeOutMove = kBossPause;
    boss->rangeTimeMove = kBossWalk;
    root.AddComponent<GiveDamageToPlayer>();
}

void BuildBossBullet(GameObject& root) {
    root.layer = GameLayers::EnemyBullet;
    root.AddComponent<Rigidbody2D>();
    BoxCollider2D* box = level_parts::AddBox(root, kBossBulletBox, true);
    SpriteRenderer* look = level_parts::AddLook(root, "enemies", "boss_bullet_0");
    level_parts::AddLoopAnimator(look->gameObject(), "enemies", "boss_bullet");
    auto* bullet = root.AddComponent<game::BossBullet>();
    bullet->boxCollider = box;
    bullet->speed = kBossBulletSpeed;
    bullet->layerNotPass = ShotSolid();
    bullet->effectDestroy = &HazardTemplates::Explosion();
}

// A muzzle puff beside the barrel, shown for its clip and switched off again.
GameObject* BuildMuzzle(GameObject& root, const char* name, float side) {
    GameObject* muzzle = Child(root, name, {side * 0.4f, 0, 0}, GameLayers::Effect);
    auto* renderer = muzzle->AddComponent<SpriteRenderer>();
    renderer->sprite = AtlasSprite("effects", "muzzle_1");
    renderer->sortingOrder = kLevelSortingOrder;
    level_parts::AddLoopAnimator(*muzzle, "effects", "cannon_smoke");
    auto* timer = muzzle->AddComponent<AutoInvisible>();
    timer->timeOut = 0.3f;
    timer->Action = ACTION_INVISIBLE::DISABLE;
    muzzle->SetActive(false);
    return muzzle;
}

// The range (which only the player's body meets) is the root's trigger, so the cannon hears its
// contacts; the barrel is a solid block the player can stand on.
void BuildCannon(GameObject& root) {
    root.layer = GameLayers::PlayerSensor;
    root.AddComponent<Rigidbody2D>();
    level_parts::AddBox(root, kCannonRange, true);
    GameObject* barrel = Child(root, "Barrel", {}, GameLayers::Ground);
    level_parts::AddBox(*barrel, {kCell, kCell}, false);
    level_parts::AddLook(*barrel, "items", "cannon", {0, -kCell / 2, 0});
    auto* cannon = root.AddComponent<CannonController>();
    cannon->bulletTemplate = &HazardTemplates::CannonBullet();
    cannon->bulletSpawnPos =
        &Child(root, "BulletSpawn", {0, 0.05f, 0}, GameLayers::Effect)->transform();
    cannon->timeSpawnBullet = kCannonInterval;
    cannon->effectLeft = BuildMuzzle(root, "EffectLeft", -1);
    cannon->effectRight = BuildMuzzle(root, "EffectRight", 1);
}

void BuildCannonBullet(GameObject& root) {
    root.layer = GameLayers::EnemyBullet;
    root.AddComponent<Rigidbody2D>();
    BoxCollider2D* box = level_parts::AddBox(root, kCannonBulletBox, true);
    SpriteRenderer* look = level_parts::AddLook(root, "items", "cannon_bullet_0");
    look->transform().SetLocalScale({-1, 1, 1});  // the art flies left; the bullet faces right
    level_parts::AddLoopAnimator(look->gameObject(), "items", "cannon_bullet_fly");
    auto* bullet = root.AddComponent<BulletCannon>();
    bullet->boxCollider = box;
    bullet->speed = kCannonBulletSpeed;
    bullet->layerNotPass = ShotSolid();
    bullet->layerPlayer = LayerMask{}.Add(GameLayers::Player);
    bullet->effectDestroy = &HazardTemplates::Explosion();
    root.AddComponent<GiveDamageToPlayer>();
}

void BuildFireChain(GameObject& root) {
    root.layer = GameLayers::EnemyBullet;
    root.AddComponent<Rigidbody2D>();
    level_parts::AddBox(root, {0.3f, 0.3f}, true);  // meets the activation area at the pivot
    // The rotator runs first, so the fireballs are counter-turned by this frame's angle.
    root.AddComponent<AutoRotation>()->speedRotate = {0, 0, kChainTurnRate};
    auto* chain = root.AddComponent<FireballChain>();
    for (int i = 0; i < kChainFireballs; ++i) {
        GameObject* fireball =
            Child(root, "Fireball", {0, -kChainSpacing * static_cast<float>(i), 0},
                  GameLayers::EnemyBullet);
        level_parts::AddBox(*fireball, kChainFireballBox, true);
        fireball->AddComponent<GiveDamageToPlayer>();
        SpriteRenderer* look = level_parts::AddLook(*fireball, "items", "fireball_0");
        level_parts::AddLoopAnimator(look->gameObject(), "items", "fireball_spin");
        chain->child.push_back(&fireball->transform());
    }
}

}  // namespace

const Template& HazardTemplates::TortoiseMove() {
    return TurtleOf(kWalking);
}
const Template& HazardTemplates::TortoiseJump() {
    return TurtleOf(kJumping);
}
const Template& HazardTemplates::TortoiseFly() {
    return TurtleOf(kFlying);
}
const Template& HazardTemplates::TortoisePoison() {
    return TurtleOf(kPoison);
}
const Template& HazardTemplates::Shell() {
    return ShellOf(kWalking);
}

const Template& HazardTemplates::Explosion() {
    static const Template t("Effect/Explosion", [](GameObject& root) {
        BuildEffect(root, "explosion", "boom_0", 0.22f);
    });
    return t;
}

const Template& HazardTemplates::Puff() {
    static const Template t(
        "Effect/Puff", [](GameObject& root) { BuildEffect(root, "enemy_puff", "puff_0", 0.34f); });
    return t;
}

const Template& HazardTemplates::Dragon() {
    static const Template t("Enemy/Dragon", BuildDragon);
    return t;
}

const Template& HazardTemplates::SpikeBall() {
    static const Template t("Enemy/SpikeBall", BuildSpikeBall);
    return t;
}

const Template& HazardTemplates::Boss() {
    static const Template t("Enemy/Boss", BuildBoss);
    return t;
}

const Template& HazardTemplates::BossBullet() {
    static const Template t("Enemy/BossBullet", BuildBossBullet);
    return t;
}

const Template& HazardTemplates::Cannon() {
    static const Template t("Level/Cannon", BuildCannon);
    return t;
}

const Template& HazardTemplates::CannonBullet() {
    static const Template t("Level/CannonBullet", BuildCannonBullet);
    return t;
}

const Template& HazardTemplates::FireChain() {
    static const Template t("Level/FireChain", BuildFireChain);
    return t;
}

void FillHazardTemplates(MapAssetManager& catalogue) {
    catalogue.tortoiseMove = &HazardTemplates::TortoiseMove();
    catalogue.tortoiseJump = &HazardTemplates::TortoiseJump();
    catalogue.tortoiseFly = &HazardTemplates::TortoiseFly();
    catalogue.tortoisePoison = &HazardTemplates::TortoisePoison();
    catalogue.dragon = &HazardTemplates::Dragon();
    catalogue.boss = &HazardTemplates::Boss();
    catalogue.templateCannon = &HazardTemplates::Cannon();
    catalogue.templateFireChain = &HazardTemplates::FireChain();
}

}  // namespace game

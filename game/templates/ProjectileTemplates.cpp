/*
 * Builds the player's shots as shared templates. Three builders cover three kinds of flight
 * (hopping ball, straight bolt, returning boomerang), and each serves two accessors that differ
 * only in the name of their art. A builder first gives the root its layer, body and trigger box,
 * then a sprite, and last the behaviour component, which is pointed at the parts made before it.
 * The accessors keep their template in a function-local static, so the list at the end can hand
 * out plain pointers to them.
 */
#include "game/templates/ProjectileTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/BulletBallController.h"
#include "game/physics/BaseObjectController.h"
#include "game/player/PlayerBoomerang.h"
#include "game/player/PlayerBullet.h"
#include "game/player/PlayerBulletFire.h"
#include "game/templates/GameLayers.h"
#include "game/templates/HazardTemplates.h"
#include "game/templates/LevelObjectParts.h"

namespace game {

using namespace engine;

namespace {

// Tuning. The player fires at most every 0.3 s and runs at 4 units/s: every shot outruns it.
// The ball hops 0.4 units along the floor (low enough to hit a mushroom) and lives 3 s.
constexpr Vec2 kBallBox{0.3f, 0.3f};
// Hop and gravity set the height together: 5 * 5 / (2 * 30) is about 0.42 units, and a hop lasts 2
// * 5 / 30, about 0.33 s. At 7 units/s that is some 2.3 units between bounces, so changing one
// figure alters both the height and the spacing.
constexpr float kBallSpeed = 7, kBallHop = 5, kBallGravity = -30, kBallSpin = -540;
constexpr int kBallLife = 3;
// The bolt flies straight at muzzle height for 2 s (18 units, well past the view).
constexpr Vec2 kBoltBox{0.4f, 0.24f};
constexpr float kBoltSpeed = 9;
constexpr int kBoltLife = 2;
// The boomerang flies out 7 units in 1 s and comes back.
constexpr Vec2 kBoomerangBox{0.4f, 0.4f};
constexpr float kBoomerangSpeed = 7, kBoomerangSpin = -900;
constexpr int kBoomerangLife = 2;

// The shot's layer, its own contact group and its trigger box.
void AddShotBody(GameObject& root, Vec2 box) {
    root.layer = GameLayers::PlayerBullet;
    root.AddComponent<Rigidbody2D>();
    level_parts::AddBox(root, box, true);
}

void BuildBall(GameObject& root, const char* frame) {
    AddShotBody(root, kBallBox);
    SpriteRenderer* look = level_parts::AddLook(root, "items", frame);
    auto* spin = root.AddComponent<BulletBallController>();
    // The spin is given the transform of the sprite's object, so the look has to be added before
    // this component is filled in.
    spin->body = &look->transform();
    spin->speedRotate = {0, 0, kBallSpin};
    auto* body = root.AddComponent<BaseObjectController>();
    // This finds the box that AddShotBody put on the root, so that call has to stay ahead of it.
    body->boxCollider2D = root.GetComponent<BoxCollider2D>();
    body->gravity = kBallGravity;
    body->speed = 1;  // the shot's own speed sets the body's direction value
    body->jumpSpeed = kBallHop;
    body->numberRayHorizontal = 2;
    body->numberRayVertical = 2;
    body->layerNotPass = GameLayers::ItemSolid();
    auto* ball = root.AddComponent<PlayerBullet>();
    ball->baseObjectController = body;
    ball->speed = kBallSpeed;
    ball->timeLife = kBallLife;
    // Only the address is kept, so the effect's template must outlive the shots that point at it.
    ball->effectDestroy = &HazardTemplates::Explosion();
}

// `clip` is a stem for two names: "bullet_fire" gives the still frame "bullet_fire_0" and the
// looping animation "bullet_fire_fly". A new bolt needs both in the "items" atlas.
void BuildBolt(GameObject& root, const char* clip) {
    AddShotBody(root, kBoltBox);
    SpriteRenderer* look = level_parts::AddLook(root, "items", std::string(clip) + "_0");
    level_parts::AddLoopAnimator(look->gameObject(), "items", std::string(clip) + "_fly");
    auto* bolt = root.AddComponent<PlayerBulletFire>();
    bolt->speed = kBoltSpeed;
    bolt->timeLife = kBoltLife;
    bolt->effectDestroy = &HazardTemplates::Explosion();
}

// Unlike the ball, the boomerang takes its spin on its own component, so it needs neither a
// separate spinner nor a BaseObjectController.
void BuildBoomerang(GameObject& root, const char* frame) {
    AddShotBody(root, kBoomerangBox);
    SpriteRenderer* look = level_parts::AddLook(root, "items", frame);
    auto* boomerang = root.AddComponent<PlayerBoomerang>();
    boomerang->body = &look->transform();
    boomerang->speedRotate = {0, 0, kBoomerangSpin};
    boomerang->speed = kBoomerangSpeed;
    boomerang->timeLife = kBoomerangLife;
    boomerang->effectDestroy = &HazardTemplates::Explosion();
}

}  // namespace

// The template is made on the first call and the same reference comes back afterwards, so callers
// may keep its address.
const Template& ProjectileTemplates::Ball() {
    static const Template t("Shot/Ball", [](GameObject& root) { BuildBall(root, "bullet_ball"); });
    return t;
}

const Template& ProjectileTemplates::FireBolt() {
    static const Template t("Shot/FireBolt",
                            [](GameObject& root) { BuildBolt(root, "bullet_fire"); });
    return t;
}

const Template& ProjectileTemplates::Boomerang() {
    static const Template t("Shot/Boomerang",
                            [](GameObject& root) { BuildBoomerang(root, "bullet_boomerang"); });
    return t;
}

// Shares BuildBall with Ball(), so a change to the ball's tuning reaches both weapons.
const Template& ProjectileTemplates::IceBall() {
    static const Template t("Shot/IceBall",
                            [](GameObject& root) { BuildBall(root, "bullet_ice"); });
    return t;
}

const Template& ProjectileTemplates::VenomBolt() {
    static const Template t("Shot/VenomBolt",
                            [](GameObject& root) { BuildBolt(root, "bullet_venom"); });
    return t;
}

const Template& ProjectileTemplates::StarBoomerang() {
    static const Template t("Shot/StarBoomerang",
                            [](GameObject& root) { BuildBoomerang(root, "bullet_star"); });
    return t;
}

// The position in this list is the weapon's id: index 3 must stay the ice ball. Add new shots at
// the end, since inserting one earlier shifts the ids after it. The call also makes those
// templates that do not exist yet.
std::vector<const Template*> PlayerBulletTemplates() {
    return {&ProjectileTemplates::Ball(),      &ProjectileTemplates::FireBolt(),
            &ProjectileTemplates::Boomerang(), &ProjectileTemplates::IceBall(),
            &ProjectileTemplates::VenomBolt(), &ProjectileTemplates::StarBoomerang()};
}

}  // namespace game

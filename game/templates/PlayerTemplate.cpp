/*
 * Assembles the player and its two short effects. BuildPlayer puts the components on the root,
 * adds children for the head box, the look and the bullet spawn point, and wires them together by
 * pointer. One Animator carries the motion and is shared by the body, the character controller and
 * the rig, while a second one on the look handles colour. The effects are separate templates that
 * the player refers to by address, and they time their own return to the pool.
 */
#include "game/templates/PlayerTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/items/AutoInvisible.h"
#include "game/physics/BaseObjectController.h"
#include "game/player/CharacterAutoMove.h"
#include "game/player/CharacterController.h"
#include "game/player/CharacterCustome.h"
#include "game/player/CharacterHealth.h"
#include "game/player/CharacterPipeController.h"
#include "game/player/InputController.h"
#include "game/player/PlayerRig.h"
#include "game/player/SkinCatalogue.h"
#include "game/templates/GameLayers.h"
#include "game/templates/LevelTemplates.h"

namespace game {

namespace {

using engine::GameObject;
using Part = PlayerRigLayout::Part;

// The child takes the parent's layer as it is at this moment, so a caller sets the parent's layer
// first and overrides the child's afterwards if it needs another.
GameObject* Child(GameObject& parent, const char* name, engine::Vec3 at) {
    GameObject* child = engine::World::Current().CreateGameObject(name, &parent.transform());
    child->layer = parent.layer;
    child->transform().SetLocalPosition(at);
    return child;
}

// Top of the box and a little above it, narrower than the body, so a rising player meets a
// block overhead a frame or two before its rays stop it.
engine::Collider2D* BuildHeadBox(GameObject& root) {
    // Measured in the root's local units: at the root's starting scale of 0.5, 0.55 is 0.275 world
    // units above the centre.
    GameObject* head = Child(root, "HeadBox", {0, 0.55f, 0});
    head->layer = GameLayers::PlayerHead;
    head->tag = "Enable";
    auto* box = head->AddComponent<engine::BoxCollider2D>();
    box->SetSize({0.5f, 0.3f});
    box->isTrigger = true;
    return box;
}

PlayerRig* BuildLook(GameObject& root, engine::Animator* motion, CharacterCustome& custome) {
    // Half a box below the root's centre, so the look has its origin at the bottom edge of the
    // body box.
    GameObject* look = Child(root, "Look", {0, -0.5f * PlayerTemplate::kBoxSize, 0});
    // Set before the parts are made, so that they get the Effect layer from Child.
    look->layer = GameLayers::Effect;
    auto* rig = look->AddComponent<PlayerRig>();
    rig->layout = PlayerRigLayout::Shared();
    rig->animator = motion;
    rig->animatorColor = look->AddComponent<engine::Animator>();
    rig->animatorColor->SetController(PlayerRig::ColorController());
    for (int p = 0; p < PlayerRigLayout::kPartCount; ++p) {
        GameObject* part = Child(*look, PlayerRigLayout::PartName(Part(p)), {});
        auto* renderer = part->AddComponent<engine::SpriteRenderer>();
        renderer->sortingOrder = PlayerTemplate::kSortingOrder;
        rig->parts[p] = renderer;
    }
    // The skin set's fields draw on the parts the rig names for them.
    engine::SpriteRenderer** fields[] = {&custome.head,  &custome.body, &custome.handL,
                                         &custome.handR, &custome.legL, &custome.legR};
    // fieldParts[f] gives the index of the part that entry f of the array draws on, so the array
    // has to keep the order of fieldParts. It has six entries and the loop runs to kPartCount, so
    // the two have to change together.
    for (int f = 0; f < PlayerRigLayout::kPartCount; ++f)
        *fields[f] = rig->parts[rig->layout->fieldParts[f]];
    custome.characterSkin = SkinCatalogue::Shared();
    // Comes last, when the layout, the animators, the parts and the skin set are all in place.
    rig->Apply();
    return rig;
}

// A one-shot animation from the effects atlas that returns to the pool when it has played.
// `unscaled`: it plays on while the world is frozen (a hurt that starts a shrink).
void BuildEffect(GameObject& root, const char* clipName, bool unscaled) {
    root.layer = GameLayers::Effect;
    auto* sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite->sortingOrder = PlayerTemplate::kSortingOrder;
    auto atlas = Atlas("effects");
    auto clip = atlas ? atlas->Clip(clipName) : nullptr;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState(clipName, clip);
    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetController(controller);
    if (unscaled) animator->updateMode = engine::Animator::UpdateMode::UnscaledTime;
    auto* leave = root.AddComponent<AutoInvisible>();
    // With a clip the object lives as long as the animation; without one it still leaves, after
    // 0.2 s.
    leave->timeOut = clip ? clip->Length() : 0.2f;
    leave->Action = ACTION_INVISIBLE::DESPAWN;
    // The timer has to run on the same clock as the animator. On scaled time, a hurt flash started
    // in a frozen world would finish playing and then stay until time moved again.
    leave->ignoreTimeScale = unscaled;
}

BaseObjectController* BuildBody(GameObject& root, engine::BoxCollider2D* box) {
    auto* body = root.AddComponent<BaseObjectController>();
    body->boxCollider2D = box;
    body->speed = PlayerTemplate::kSpeed;
    body->jumpSpeed = PlayerTemplate::kJumpSpeed;
    body->numberRayHorizontal = 3;
    body->numberRayVertical = 3;
    body->startRightFirst = true;  // the art faces right
    body->layerNotPass = GameLayers::PlayerSolid();
    body->usingSavePoint = true;
    body->layerSavePosition = GameLayers::SavePosition();
    body->effectJump = &PlayerTemplate::JumpDust();
    return body;
}

void BuildPlayer(GameObject& root) {
    root.SetName("Player");
    root.tag = "Player";
    // Set before any child is made: BulletSpawn keeps this layer, while HeadBox and Look replace
    // it.
    root.layer = GameLayers::Player;
    root.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    root.AddComponent<engine::Rigidbody2D>();
    auto* box = root.AddComponent<engine::BoxCollider2D>();
    box->SetSize({PlayerTemplate::kBoxSize, PlayerTemplate::kBoxSize});
    // Input first: the body then moves on this frame's intentions.
    auto* input = root.AddComponent<InputController>();
    auto* player = root.AddComponent<CharacterController>();
    auto* body = BuildBody(root, box);
    root.AddComponent<CharacterHealth>();
    // BuildLook writes the part renderers into this component, so it has to exist before that
    // call.
    auto* custome = root.AddComponent<CharacterCustome>();
    auto* motion = root.AddComponent<engine::Animator>();
    motion->SetController(PlayerRig::MotionController());
    body->animator = motion;

    input->player = player;
    player->body = &root.transform();
    player->baseObjectController = body;
    player->characterCustome = custome;
    player->inputController = input;
    player->bodyCollider = box;
    player->headBox = BuildHeadBox(root);
    player->timeGrowUp = PlayerTemplate::kTimeGrowUp;
    player->timeShield = PlayerTemplate::kTimeShield;
    player->timeOutBullet = PlayerTemplate::kTimeOutBullet;
    player->animator = motion;
    player->effectHurt = &PlayerTemplate::HurtEffect();
    player->animatorColor = BuildLook(root, motion, *custome)->animatorColor;
    // 0.6 to the right, the side the art faces; that is 0.3 world units at the starting scale.
    player->bulletSpawnPos = &Child(root, "BulletSpawn", {0.6f, 0.05f, 0})->transform();
    // The body box is also the area that meets pipes and the level end.
    player->characterPipeController = root.AddComponent<CharacterPipeController>();
    root.AddComponent<CharacterAutoMove>()->characterController = player;
}

}  // namespace

const engine::Template& PlayerTemplate::HurtEffect() {
    static const engine::Template effect(
        "Effect/HurtFlash", [](GameObject& root) { BuildEffect(root, "hurt_flash", true); });
    return effect;
}

// Runs on scaled time, unlike HurtEffect, so the dust stops with the world when time is frozen.
const engine::Template& PlayerTemplate::JumpDust() {
    static const engine::Template effect(
        "Effect/JumpDust", [](GameObject& root) { BuildEffect(root, "jump_dust", false); });
    return effect;
}

// BuildPlayer itself is the builder here, and the static keeps one template for all callers.
const engine::Template& PlayerTemplate::Get() {
    static const engine::Template player("Player", BuildPlayer);
    return player;
}

}  // namespace game

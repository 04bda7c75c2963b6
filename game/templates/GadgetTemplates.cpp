/*
 * Assembles the spring, the finish pole and the gift box from child objects, colliders, sprites
 * and controllers. Each getter wraps one builder function in a Template that lives until the
 * program ends, and FillGadgetTemplates stores the addresses in the catalogue. A builder positions
 * its parts relative to a root at the centre of a cell, so ground-level parts are shifted down by
 * half a cell. It then passes the controller pointers to the parts it has to drive.
 */
#include "game/templates/GadgetTemplates.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/items/FinishPointController.h"
#include "game/items/ItemGift.h"
#include "game/items/SpringController.h"
#include "game/level/MapAssetManager.h"
#include "game/physics/BaseObjectController.h"
#include "game/templates/GameLayers.h"
#include "game/templates/LevelObjectParts.h"
#include "game/templates/LevelTemplates.h"

namespace game {

using namespace engine;
using Mode = AnimatorController::Mode;

namespace {

constexpr float kCell = GadgetTemplates::kCell;
// Half of 0.56 gives -0.28. A part that stands on the ground starts from this height and not from
// 0.
constexpr float kGround = -kCell / 2;  // the ground's top, below the cell's centre

// The position is relative to the parent, so a child of a child adds up both offsets. The layer is
// set for this object alone and must be passed for each one.
GameObject* Child(GameObject& parent, const char* name, int layer, Vec3 local) {
    GameObject* child = parent.world().CreateGameObject(name, &parent.transform());
    child->layer = layer;
    child->transform().SetLocalPosition(local);
    return child;
}

SpriteRenderer* Look(GameObject& object, const char* frame) {
    auto* look = object.AddComponent<SpriteRenderer>();
    look->sprite = AtlasSprite("items", frame);
    look->sortingOrder = kLevelSortingOrder;
    return look;
}

// Resting, then the press clip once per "Active"; the clip calls PumpUp when fully open.
std::shared_ptr<const AnimatorController> SpringController() {
    // Built on the first call and then shared by the springs, so nothing specific to one spring
    // may be stored in it.
    static std::shared_ptr<const AnimatorController> shared = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger("Active");
        auto atlas = Atlas("items");
        auto rest = std::make_shared<AnimationClip>();
        rest->name = "spring_rest";
        if (atlas)
            if (auto frame = atlas->Find("spring_0")) rest->frames.push_back(frame);
        std::shared_ptr<AnimationClip> press = atlas ? atlas->Clip("spring_press") : nullptr;
        // The clip is copied because the loop flag and the event are changed below; without the
        // copy those changes would land in the atlas's own clip. If the atlas or the clip is not
        // found, an empty clip takes its place and the state machine still has both states.
        press = press ? std::make_shared<AnimationClip>(*press) : std::make_shared<AnimationClip>();
        press->loop = false;
        press->events.push_back({GadgetTemplates::kSpringPumpTime, "PumpUp"});
        int idle = c->AddState("Idle", rest);
        int pressed = c->AddState("Press", press);
        c->AddTransition(AnimatorController::kAnyState, pressed).When("Active");
        c->AddTransition(pressed, idle).ExitTime(1);
        return c;
    }();
    return shared;
}

void BuildSpring(GameObject& root) {
    root.layer = GameLayers::Gadget;
    // Everything sits on the ground, so the press animation's event reaches the controller.
    GameObject* spring = Child(root, "Spring", GameLayers::Gadget, {0, kGround, 0});
    spring->AddComponent<Rigidbody2D>();
    // Wider than the spring itself, so a player walking into its side sets it off too.
    level_parts::AddBox(*spring, {0.7f, 0.2f}, true, {0, 0.36f});
    Look(*spring, "spring_0");
    auto* animator = spring->AddComponent<Animator>();
    animator->SetController(SpringController());
    // The solid part, with no offset of its own, so it starts at the ground like its parent. Its
    // box fills 0 to 0.3 above the ground, while the trigger spans 0.26 to 0.46 and is 0.1 wider
    // on each side. A player standing on top is therefore inside the trigger.
    GameObject* top = Child(*spring, "Top", GameLayers::Ground, {});
    // The qualifier selects the component class, since the function above has the same name.
    auto* controller = spring->AddComponent<game::SpringController>();
    controller->animator = animator;
    controller->box = level_parts::AddBox(*top, {0.5f, 0.3f}, false, {0, 0.15f});
}

// Pole segments with the knob on top, and the trigger the player grabs.
void BuildPole(GameObject& root) {
    constexpr float height = GadgetTemplates::kPoleCells * kCell;
    // Nine segments stand at 0, 0.56 and so on up to 4.48 above the ground; the knob takes the
    // tenth cell at 5.04.
    for (int i = 0; i < GadgetTemplates::kPoleCells - 1; ++i)
        Look(*Child(root, "PoleLook", GameLayers::Effect, {0, kGround + i * kCell, 0.2f}), "pole");
    Look(*Child(root, "PoleTop", GameLayers::Effect, {0, kGround + height - kCell, 0.2f}),
         "pole_top");
    // Raised by half its height, 2.8, so that the centred box runs from the ground to the pole's
    // full 5.6.
    GameObject* pole = Child(root, "Pole", GameLayers::Gadget, {0, kGround + height / 2, 0});
    pole->tag = "Pole";
    level_parts::AddBox(*pole, {0.2f, height}, true);
    GameObject* foot = Child(root, "EndPole", GameLayers::Gadget, {0, kGround + 0.15f, 0});
    foot->tag = "EndPole";
    level_parts::AddBox(*foot, {0.3f, 0.3f}, true);
}

void BuildFinishPoint(GameObject& root) {
    root.layer = GameLayers::Gadget;
    root.AddComponent<Rigidbody2D>();
    BuildPole(root);
    GameObject* flag = Child(root, "Flag", GameLayers::Effect,
                             {0.05f, kGround + (GadgetTemplates::kPoleCells - 1) * kCell, 0.1f});
    Look(*flag, "flag_0");
    level_parts::AddLoopAnimator(*flag, "items", "flag_wave");
    // A wall just past the pole, far higher than a jump, so the level cannot be left without
    // grabbing the pole; the pole's foot takes it away.
    GameObject* block = Child(root, "Block", GameLayers::Ground, {0.25f, kGround + 6, 0});
    // The wall's left face is at 0.25 - 0.15 = 0.1, exactly the right edge of the pole's trigger,
    // so a player stopped by the wall has already reached the pole. Moving either box can open a
    // gap between them.
    level_parts::AddBox(*block, {0.3f, 12}, false);
    const float finishX = GadgetTemplates::kFinishCells * kCell;
    GameObject* finish = Child(root, "FinishPoint", GameLayers::Gadget, {finishX, kGround, 0.3f});
    finish->tag = "FinishPoint";
    Look(*finish, "finish_point");
    level_parts::AddBox(*finish, {0.3f, 0.64f}, true, {0, 0.32f});
    auto* controller = root.AddComponent<FinishPointController>();
    controller->flag = &flag->transform();
    controller->timeMoveFlag = GadgetTemplates::kTimeMoveFlag;
    // Downward at 4 units/s for 1.1 s makes 4.4 units. The flag starts 5.04 above the ground, so
    // that leaves it 0.64 up; change the pole's height, the speed and the time together.
    controller->vectorSpeed = {0, -GadgetTemplates::kFlagSpeed, 0};
    controller->block = block;
}

// The box is a trigger the player runs through and the one thing of the level that takes taps;
// its body sleeps (switched off, no physics) until the gift wakes.
void BuildGift(GameObject& root) {
    constexpr float edge = GadgetTemplates::kGiftBox;
    root.layer = GameLayers::Gadget;
    root.AddComponent<Rigidbody2D>();
    // The box is 0.52 high in a cell of 0.56, so its bottom starts 0.02 above the ground's top
    // when the cell below is solid.
    BoxCollider2D* box = level_parts::AddBox(root, {edge, edge}, true);
    box->tapTarget = true;
    SpriteRenderer* look = level_parts::AddLook(root, "items", "gift_0", {0, -edge / 2, 0});
    level_parts::AddLoopAnimator(look->gameObject(), "items", "gift_wobble");
    auto* body = root.AddComponent<BaseObjectController>();
    body->boxCollider2D = box;
    body->gravity = -15;
    body->numberRayHorizontal = 3;
    body->numberRayVertical = 3;
    // Leaves out the borders and the enemy-only cells, so neither stops a falling gift.
    body->layerNotPass = GameLayers::ItemSolid();
    body->isUsingPhysics = false;
    body->SetEnabled(false);
    root.AddComponent<ItemGift>()->baseObjectController = body;
}

}  // namespace

const Template& GadgetTemplates::Spring() {
    // A function-local static is created on the first call and keeps its address, which is what
    // lets the catalogue hold a plain pointer to it.
    static const Template t("Spring", BuildSpring);
    return t;
}

const Template& GadgetTemplates::FinishPoint() {
    static const Template t("FinishPoint", BuildFinishPoint);
    return t;
}

const Template& GadgetTemplates::Gift() {
    static const Template t("Gift", BuildGift);
    return t;
}

// Must run before levels are built from these three entries. Running it again writes the same
// pointers.
void FillGadgetTemplates(MapAssetManager& catalogue) {
    catalogue.templateGift = &GadgetTemplates::Gift();
    catalogue.templateSpring = &GadgetTemplates::Spring();
    catalogue.templateFinishPoint = &GadgetTemplates::FinishPoint();
}

}  // namespace game

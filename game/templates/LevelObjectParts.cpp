/*
 * Attaches boxes, pictures and animators to the objects that template builders are putting
 * together, and makes the controllers behind those animators. Pictures and clips come through
 * Atlas and AtlasSprite, and a missing one is carried on as null instead of stopping the build.
 * AddLoopAnimator keeps its controllers in a static map, while LiveAndDeadController makes a new
 * one per call.
 */
#include "game/templates/LevelObjectParts.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/templates/GameLayers.h"
#include "game/templates/LevelTemplates.h"

namespace game::level_parts {

using namespace engine;

BoxCollider2D* AddBox(GameObject& object, Vec2 size, bool isTrigger, Vec2 offset) {
    auto* box = object.AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetOffset(offset);
    box->isTrigger = isTrigger;
    return box;
}

SpriteRenderer* AddLook(GameObject& root, const std::string& atlas, const std::string& frame,
                        Vec3 local) {
    GameObject* look = root.world().CreateGameObject("Look", &root.transform());
    look->layer = GameLayers::Effect;
    look->transform().SetLocalPosition(local);
    auto* renderer = look->AddComponent<SpriteRenderer>();
    renderer->sprite = AtlasSprite(atlas, frame);
    renderer->sortingOrder = kLevelSortingOrder;
    return renderer;
}

Animator* AddLoopAnimator(GameObject& object, const std::string& atlas, const std::string& clip) {
    static std::map<std::string, std::shared_ptr<const AnimatorController>> shared;
    // For "items" and "coin_spin" the key is "items/coin_spin". The first call finds a null entry
    // and fills it; later calls with that key reuse the controller and add only a new Animator.
    auto& controller = shared[atlas + "/" + clip];
    if (!controller) {
        auto made = std::make_shared<AnimatorController>();
        auto a = Atlas(atlas);
        made->AddState(clip, a ? a->Clip(clip) : nullptr);
        controller = made;
    }
    auto* animator = object.AddComponent<Animator>();
    animator->SetController(controller);
    return animator;
}

std::shared_ptr<AnimatorController> LiveAndDeadController(const std::string& atlas,
                                                          const std::string& liveClip,
                                                          const std::string& deadFrame) {
    auto a = Atlas(atlas);
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("Die");
    c->AddTrigger("TakeDamage");
    auto dead = std::make_shared<AnimationClip>();
    dead->name = deadFrame;
    // Without the frame the clip stays empty, but the Dead state and its transitions still exist.
    if (a)
        if (auto sprite = a->Find(deadFrame)) dead->frames.push_back(sprite);
    dead->loop = false;
    int live = c->AddState("Live", a ? a->Clip(liveClip) : nullptr);
    int died = c->AddState("Dead", dead);
    c->AddTransition(live, died).When("Die");
    // Die is a bool tested both ways, so clearing it brings the object back to Live; TakeDamage
    // has no transition here.
    c->AddTransition(died, live).When("Die", AnimatorController::Mode::IfNot);
    return c;
}

}  // namespace game::level_parts

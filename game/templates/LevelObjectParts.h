#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Animator;
class AnimatorController;
class BoxCollider2D;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

// Small pieces the level-object templates are assembled from.
namespace level_parts {

// A box of `size` on the object, centred on it unless `offset` says otherwise.
engine::BoxCollider2D* AddBox(engine::GameObject& object, engine::Vec2 size, bool isTrigger,
                              engine::Vec2 offset = {});
// A child "Look" at `local` showing `frame` of `atlas` in the level's drawing order.
engine::SpriteRenderer* AddLook(engine::GameObject& root, const std::string& atlas,
                                const std::string& frame, engine::Vec3 local = {});
// An animator on `object` that plays `clip` of `atlas` for ever.
engine::Animator* AddLoopAnimator(engine::GameObject& object, const std::string& atlas,
                                  const std::string& clip);
// A living / dead pair of states: the "Die" bool switches between them; "TakeDamage" is known
// so hits can be shown later. Either clip may be missing from the atlas (the state then keeps
// the current picture).
std::shared_ptr<engine::AnimatorController> LiveAndDeadController(const std::string& atlas,
                                                                  const std::string& liveClip,
                                                                  const std::string& deadFrame);

}  // namespace level_parts
}  // namespace game

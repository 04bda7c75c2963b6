/*
 * Keeps a renderer in its world's RenderRegistry while it is enabled.
 */
#include "engine/render/Renderer.h"

#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"

namespace engine {
namespace {
uint64_t gNextSequence = 1;
}

Renderer::Renderer() : sequence_(gNextSequence++) {}

void Renderer::OnEnable() {
    world().System<RenderRegistry>().Add(this);
}

void Renderer::OnDisable() {
    world().System<RenderRegistry>().Remove(this);
}

void Renderer::OnDestroy() {
    // Does nothing after OnDisable, since the registry ignores a slot of -1.
    world().System<RenderRegistry>().Remove(this);
}

}  // namespace engine

#pragma once

namespace engine {
class Template;
}

namespace game {

// A pipe of the map: an invisible trigger on "Pipe" that PipeController::SetData sizes to the
// pipe's rectangle, with the arrow sign child, hidden until the pipe turns out to be an entry.
// The pipe's body is drawn and made solid by the map's tiles and colliders.
const engine::Template& PipeTemplate();

}  // namespace game

#pragma once

namespace engine {
class BackgroundRenderer;
class Camera;
class CameraFollow2D;
class CameraNumericBoundaries;
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace game {

class BackgroundMoveController;
class MapAssetManager;
class MapLoader;

// The level's scene objects, as BuildLevelObjects made them.
struct LevelSceneParts {
    engine::GameObject* camera = nullptr;  // tagged "MainCamera"
    engine::Camera* mainCamera = nullptr;
    engine::CameraFollow2D* cameraFollow = nullptr;  // no target yet: add the player's object
    engine::CameraNumericBoundaries* cameraBoundaries = nullptr;  // all four limits on
    engine::Transform* leftBorder = nullptr;    // solid wall at the view's left edge
    engine::Transform* rightBorder = nullptr;   // solid wall at the map's right end
    engine::BackgroundRenderer* bg1 = nullptr;  // far layer
    engine::BackgroundRenderer* bg2 = nullptr;  // near layer
    BackgroundMoveController* bgMove1 = nullptr;
    BackgroundMoveController* bgMove2 = nullptr;
    // At x = -10 with its tile, object and enemy containers and the ground collider object.
    // It wakes (and stops the world) here; it builds the map on its first frame, so its player
    // and any templates must be set before that.
    MapLoader* mapLoader = nullptr;
    engine::GameObject* mapActiveMonster = nullptr;  // inactive; child of the camera
};

// Builds the level's objects in the active scene of `world`, in the order the frame loop needs
// (the camera first, so its follow runs before the loader's left-limit tracking and the
// backgrounds' movers). The catalogue defaults to the game's own.
LevelSceneParts BuildLevelObjects(engine::World& world, MapAssetManager* catalogue = nullptr);

}  // namespace game

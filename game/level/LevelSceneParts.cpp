#include "game/level/LevelSceneParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/BackgroundRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow2D.h"
#include "engine/render/CameraNumericBoundaries.h"
#include "engine/render/Screen.h"
#include "game/level/BackgroundMoveController.h"
#include "game/level/CamFollower.h"
#include "game/level/MapAssetManager.h"
#include "game/level/MapLoader.h"
#include "game/level/TileTemplate.h"
#include "game/templates/GameLayers.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr float kCameraZ = -10;
constexpr float kBorderThickness = 0.5f;
constexpr float kBorderHeight = 40;  // far taller than any level, so nothing jumps over it
// Enemies wake a little before they come into view.
constexpr Vec2 kActivationMargin{1.12f, 1.12f};
// The backgrounds cover the whole height of a level (its bottom edge is always at -5.26 and a
// 21-row level reaches 6.5) and the view's width with some spare at each side.
constexpr float kBackgroundBottom = -5.26f;
constexpr float kBackgroundHeight = 11.76f;
constexpr float kBackgroundSpare = 1;
// The background art is 1024 × 720 pixels; stretched to the level's height, one picture is
// this many units wide.
constexpr float kPictureWidth = kBackgroundHeight * 1024.0f / 720.0f;
// How much of the camera's motion each layer shows: the far one drifts, the near one keeps up
// better.
constexpr float kFarParallax = 0.1f, kNearParallax = 0.3f;

void AddCamera(engine::World& world, LevelSceneParts& parts) {
    parts.camera = world.CreateGameObject("Main Camera");
    parts.camera->tag = "MainCamera";
    parts.camera->transform().SetPosition({0, 0, kCameraZ});
    parts.mainCamera = parts.camera->AddComponent<engine::Camera>();
    parts.cameraBoundaries = parts.camera->AddComponent<engine::CameraNumericBoundaries>();
    auto* b = parts.cameraBoundaries;
    b->useLeftBoundary = b->useRightBoundary = b->useTopBoundary = b->useBottomBoundary = true;
    parts.cameraFollow = parts.camera->AddComponent<engine::CameraFollow2D>();
}

engine::Transform* AddBorder(engine::World& world, const char* name, engine::Transform* parent,
                             float outward) {
    GameObject* border = world.CreateGameObject(name, parent);
    border->layer = GameLayers::Border;
    auto* box = border->AddComponent<engine::BoxCollider2D>();
    box->SetSize({kBorderThickness, kBorderHeight});
    // The wall lies just outside its edge, so the whole view stays walkable.
    box->SetOffset({outward * kBorderThickness / 2, 0});
    return &border->transform();
}

void AddActivationArea(engine::World& world, LevelSceneParts& parts, float halfWidth) {
    GameObject* area = world.CreateGameObject("MapActiveMonster", &parts.camera->transform());
    area->layer = GameLayers::ActiveMonster;
    area->transform().SetLocalPosition({0, 0, -kCameraZ});
    auto* box = area->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    const float halfHeight = parts.mainCamera->orthographicSize;
    box->SetSize({2 * (halfWidth + kActivationMargin.x), 2 * (halfHeight + kActivationMargin.y)});
    area->SetActive(false);
    parts.mapActiveMonster = area;
}

engine::BackgroundRenderer* AddBackground(engine::World& world, const char* name, float z,
                                          float halfWidth, float parallax,
                                          BackgroundMoveController*& mover) {
    GameObject* object = world.CreateGameObject(name);
    object->transform().SetPosition({0, kBackgroundBottom + kBackgroundHeight / 2, z});
    auto* renderer = object->AddComponent<engine::BackgroundRenderer>();
    renderer->sortingOrder = kBackgroundSortingOrder;
    renderer->size = {2 * (halfWidth + kBackgroundSpare), kBackgroundHeight};
    // Keep the art's proportions: the quad shows as many pictures as fit its width.
    renderer->material.mainTextureScale = {renderer->size.x / kPictureWidth, 1};
    object->AddComponent<CamFollower>();
    mover = object->AddComponent<BackgroundMoveController>();
    mover->speedMove = parallax / kPictureWidth;
    return renderer;
}

void AddMapLoader(engine::World& world, LevelSceneParts& parts, MapAssetManager* catalogue) {
    GameObject* root = world.CreateGameObject("MapLoader");
    root->SetActive(false);  // wakes once its references are set
    root->transform().SetPosition({MapLoader::kLeftLimit, 0, 0});
    auto* loader = root->AddComponent<MapLoader>();
    loader->tileContainer = &world.CreateGameObject("Tiles", &root->transform())->transform();
    loader->objectContainer = &world.CreateGameObject("Objects", &root->transform())->transform();
    loader->enemyContainer = &world.CreateGameObject("Enemies", &root->transform())->transform();
    loader->objectCollider = world.CreateGameObject("Collider", &root->transform());
    loader->objectCollider->layer = GameLayers::Ground;
    loader->mapAssetManager = catalogue ? catalogue : &MapAssetManager::Shared();
    loader->cameraController = parts.cameraFollow;
    loader->leftBorder = parts.leftBorder;
    loader->rightBorder = parts.rightBorder;
    loader->tileTemplate = &TileTemplate();
    loader->mapActiveMonster = parts.mapActiveMonster;
    loader->bg1 = parts.bg1;
    loader->bg2 = parts.bg2;
    root->SetActive(true);
    parts.mapLoader = loader;
}

}  // namespace

LevelSceneParts BuildLevelObjects(engine::World& world, MapAssetManager* catalogue) {
    LevelSceneParts parts;
    AddCamera(world, parts);
    const float halfWidth = parts.mainCamera->HalfWidth();
    parts.leftBorder = AddBorder(world, "LeftBorder", &parts.camera->transform(), -1);
    parts.rightBorder = AddBorder(world, "RightBorder", nullptr, +1);
    AddActivationArea(world, parts, halfWidth);
    parts.bg1 = AddBackground(world, "Background1", 20, halfWidth, kFarParallax, parts.bgMove1);
    parts.bg2 = AddBackground(world, "Background2", 19, halfWidth, kNearParallax, parts.bgMove2);
    parts.bg1->inFront = parts.bg2;  // the near hills' solid foot hides the far picture
    AddMapLoader(world, parts, catalogue);
    return parts;
}

}  // namespace game

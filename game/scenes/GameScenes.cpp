#include "game/scenes/GameScenes.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow2D.h"
#include "engine/render/CameraNumericBoundaries.h"
#include "engine/ui/Text.h"
#include "game/core/Context.h"
#include "game/core/GameData.h"
#include "game/core/SoundController.h"
#include "game/enemies/BossController.h"
#include "game/enemies/EnemyHealth.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/GameUiParts.h"
#include "game/level/LevelSceneParts.h"
#include "game/level/MapAssetManager.h"
#include "game/level/MapLoader.h"
#include "game/menus/DamagedSettingsNotice.h"
#include "game/physics/BaseObjectController.h"
#include "game/player/CharacterController.h"
#include "game/scenes/HeadlessDriver.h"
#include "game/scenes/MainMenuScene.h"
#include "game/services/LoadingScenes.h"
#include "game/templates/EnemyTemplates.h"
#include "game/templates/GadgetTemplates.h"
#include "game/templates/HazardTemplates.h"
#include "game/templates/ItemTemplates.h"
#include "game/templates/LevelTemplates.h"
#include "game/templates/PipeTemplate.h"
#include "game/templates/PlayerTemplate.h"
#include "game/templates/ProjectileTemplates.h"
#include "game/templates/SoundControllerTemplate.h"

namespace game {

using namespace engine;
using nlohmann::json;

namespace {

// Every scene may be the first one of a run, so each brings the sound controller; the copy a
// later scene brings destroys itself.
void EnsureSoundController(World& world) {
    if (!SoundController::Exists()) world.Instantiate(SoundControllerTemplate());
}

// The templates the map's item and monster ids select, as far as the game has them.
void FillMapTemplates(MapAssetManager& catalogue) {
    catalogue.templateVerticalPlatform = &VerticalPlatformTemplate();
    FillBlockAndItemTemplates(catalogue);
    FillEnemyTemplates(catalogue);
    FillGadgetTemplates(catalogue);
    FillHazardTemplates(catalogue);
}

json Vec(Vec3 v) {
    return json::array({v.x, v.y, v.z});
}

json BoundsJson(const Bounds2& b) {
    return {{"min", json::array({b.min.x, b.min.y})}, {"max", json::array({b.max.x, b.max.y})}};
}

void RegisterDumpSections() {
    AddDumpSection("player", [](json& out) {
        auto* player = World::Current().FindObjectOfType<CharacterController>(true);
        if (!player) return;
        out["active"] = player->gameObject().activeInHierarchy();
        out["position"] = Vec(player->transform().position());
        if (player->bodyCollider) out["bounds"] = BoundsJson(player->bodyCollider->bounds());
        out["state"] = static_cast<int>(player->currentState);
        out["isDie"] = player->isDie;
        out["isAutoMove"] = player->isAutoMove;
        out["isActiveShield"] = player->isActiveShield;
        out["isSaving"] = player->isSaving;
        out["isGrowUp"] = player->isGrowUp;
        if (auto* body = player->baseObjectController) {
            out["grounded"] = body->isColidingBottom;
            out["wall"] = body->isColidingHorizontal;
            out["ceiling"] = body->isColidingAbove;
            out["speed"] = Vec(body->vectorSpeed);
            out["direction"] = body->direction;
            out["savePosition"] = Vec(body->savePosition);
            out["onPlatform"] = static_cast<bool>(body->movingPlatform);
        }
    });
    AddDumpSection("camera", [](json& out) {
        Camera* camera = Camera::main();
        if (!camera) return;
        out["position"] = Vec(camera->transform().position());
        if (auto* limits = camera->gameObject().GetComponent<CameraNumericBoundaries>())
            out["limits"] = {{"left", limits->leftBoundary},
                             {"right", limits->rightBoundary},
                             {"top", limits->topBoundary},
                             {"bottom", limits->bottomBoundary}};
    });
    AddDumpSection("gameData", [](json& out) {
        out = {{"coin", GameData::coin},
               {"life", GameData::life},
               {"playerState", static_cast<int>(GameData::playerState)},
               {"world", GameData::world},
               {"reviveConfig", GameData::reviveConfig}};
    });
    AddDumpSection("context", [](json& out) {
        out = {{"isOutPipe", Context::isOutPipe},
               {"pipeString", Context::pipeString},
               {"coinCollect", Context::coinCollect},
               {"timeStartAds", Context::timeStartAds},
               {"nextTimeFreeCoin", Context::nextTimeFreeCoin},
               {"indexRate", Context::indexRate},
               {"isInit", Context::isInit},
               {"hasDailyReward", Context::hasDailyReward},
               {"indexDailyGift", Context::indexDailyGift}};
    });
    AddDumpSection("level", [](json& out) {
        auto* loader = World::Current().FindObjectOfType<MapLoader>(true);
        if (!loader) return;
        out["map"] = loader->GetMapName();
        out["width"] = loader->width;
        out["height"] = loader->height;
    });
    AddDumpSection("boss", [](json& out) {
        auto* boss = World::Current().FindObjectOfType<BossController>(true);
        if (!boss) return;
        out["position"] = Vec(boss->transform().position());
        out["inPlay"] = boss->gameObject().activeInHierarchy();
        out["isActive"] = boss->isActive;
        out["isDie"] = boss->isDie;
        if (boss->healthController) out["hitPoints"] = boss->healthController->currentHealth;
    });
    AddDumpSection("hud", [](json& out) {
        auto* play = GamePlayController::Instance();
        if (!play) return;
        auto text = [](engine::Text* t) { return t ? t->text : std::string(); };
        out = {{"time", text(play->textTime)}, {"world", text(play->textWorld)},
               {"coin", text(play->textCoin)}, {"life", text(play->textLive)},
               {"timePlay", play->timePlay},   {"numberRevive", play->numberRevive},
               {"isEndGame", play->isEndGame}, {"isPause", play->isPause}};
    });
    AddDumpSection("panels", [](json& out) {
        out = json::array();
        auto* gui = World::Current().FindObjectOfType<GUIManager>(true);
        if (!gui) return;
        // Offers of panels that later features bring are counted until the panels exist.
        if (gui->continueRequests)
            out.push_back("continue offer x" + std::to_string(gui->continueRequests));
        if (gui->gameOverRequests)
            out.push_back("game over x" + std::to_string(gui->gameOverRequests));
        // A panel is any direct child of the interface whose name starts with "Panel".
        for (Transform* child : gui->transform().children()) {
            const GameObject& o = child->gameObject();
            if (o.activeSelf() && o.name().rfind("Panel", 0) == 0) out.push_back(o.name());
        }
    });
}

}  // namespace

void BuildMainGameScene(World& world) {
    EnsureSoundController(world);
    MapAssetManager& catalogue = MapAssetManager::Shared();
    FillMapTemplates(catalogue);
    LevelSceneParts level = BuildLevelObjects(world, &catalogue);
    level.mapLoader->pipeTemplate = &PipeTemplate();

    GameObject* playerObject = world.Instantiate(PlayerTemplate::Get());
    auto* player = playerObject->GetComponent<CharacterController>();
    player->playerBullets = PlayerBulletTemplates();
    level.mapLoader->player = player;
    level.cameraFollow->AddTarget(playerObject);

    GamePlayController* play = BuildGamePlayController(world);
    play->characterController = player;
    play->mapLoader = level.mapLoader;
    LevelItemParts items = BuildLevelItemParts(world);
    play->itemSpawnController = items.itemSpawnController;
    play->coinModel = items.coinModel;
    BuildGameUi(world, play, player->inputController);

    // The level is shown paused with the player hidden until the start panel lets play begin.
    playerObject->SetActive(false);
    DamagedSettingsNotice::ShowOnce();
}

void RegisterGameScenes(World& world) {
    SceneManager& scenes = world.scenes();
    scenes.Register("FirstLoadScene", [](World& w) {
        EnsureSoundController(w);
        BuildFirstLoadScene(w);
    });
    scenes.Register("Loading", [](World& w) {
        EnsureSoundController(w);
        BuildLoadingScene(w);
    });
    scenes.Register("MainMenu", [](World& w) {
        EnsureSoundController(w);
        BuildMainMenuScene(w);
    });
    scenes.Register("MainGame", BuildMainGameScene);
    RegisterDumpSections();
}

}  // namespace game

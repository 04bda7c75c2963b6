#include "game/scenes/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow2D.h"
#include "game/core/SoundController.h"
#include "game/core/StateDump.h"
#include "game/enemies/BossDumpSection.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/GameUiParts.h"
#include "game/gameplay/GameplayDumpSections.h"
#include "game/items/GiftDumpSection.h"
#include "game/level/LevelDumpSections.h"
#include "game/level/LevelSceneParts.h"
#include "game/level/MapAssetManager.h"
#include "game/level/MapLoader.h"
#include "game/menus/DamagedSettingsNotice.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/ShopDumpSection.h"
#include "game/player/CharacterController.h"
#include "game/player/PlayerDumpSection.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/MenuPanels.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/LoadingScenes.h"
#include "game/services/NotificationController.h"
#include "game/services/RemoteConfigController.h"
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

// Each subsystem's sections of the headless dump, in the order the dump shows them.
void RegisterDumpSections() {
    AddPlayerDumpSection();
    AddLevelDumpSections();
    AddCoreDumpSections();
    AddBossDumpSection();
    AddGameplayDumpSections();
    RemoteConfigController::AddDumpSection();
    NotificationController::AddDumpSection();
    AppOpenAdManager::AddDumpSection();
    MainMenuController::AddDumpSection();
    AddShopDumpSection();
    AddGiftDumpSection();
}

}  // namespace

void BuildMainGameScene(World& world) {
    EnsureSoundController(world);
    MapAssetManager& catalogue = MapAssetManager::Shared();
    FillMapTemplates(catalogue);
    LevelSceneParts level = BuildLevelObjects(world, &catalogue);
    level.mapLoader->pipeTemplate = &PipeTemplate();
    // Every level has enemies: their pictures are read with the scene, as the player's are,
    // not when the map's first enemy is built.
    Atlas("enemies");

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
    GameUiParts ui = BuildGameUi(world, play, player->inputController);
    ui.guiManager->panelDailyLoginTemplate = [](engine::Transform& canvas) {
        return BuildDailyLoginPanel(canvas);
    };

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

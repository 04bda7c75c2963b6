// Level 1_4 as the map loader builds it, with every template of the level: the hazards stand
// where the map puts them and behave there, up to the key that ends the castle and its boss.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "HazardScene.h"
#include "engine/core/Random.h"
#include "engine/render/CameraFollow2D.h"
#include "engine/render/Screen.h"
#include "game/enemies/BossBullet.h"
#include "game/enemies/BossController.h"
#include "game/enemies/BulletCannon.h"
#include "game/enemies/CannonController.h"
#include "game/enemies/EnemyTurtleMove.h"
#include "game/enemies/FireballChain.h"
#include "game/gameplay/GameUiParts.h"
#include "game/items/ItemKey.h"
#include "game/level/LevelSceneParts.h"
#include "game/level/MapAssetManager.h"
#include "game/level/MapLoader.h"
#include "game/templates/EnemyTemplates.h"
#include "game/templates/GadgetTemplates.h"
#include "game/templates/HazardTemplates.h"
#include "game/templates/LevelTemplates.h"
#include "game/templates/ProjectileTemplates.h"

using namespace engine;
using game::BossController;
using game::CannonController;
using game::FireballChain;
using game::HazardTemplates;

namespace {

// Looks at direct children only and keeps their order, so a component deeper in a child's
// hierarchy is not found.
template <class T>
std::vector<T*> Under(Transform* parent) {
    std::vector<T*> out;
    for (Transform* child : parent->children())
        if (T* found = child->gameObject().GetComponent<T>()) out.push_back(found);
    return out;
}

// Builds the whole level anew for each test. The constructor fills the shared template catalogue,
// loads the scene, which calls Build, and runs one frame for the map; only then are the containers
// filled and can the helpers below find cells, hazards and enemies.
class CastleLevel : public game_test::GameTestScene {
protected:
    // The side of a map cell in world units.
    static constexpr float kCell = 0.56f;

    CastleLevel() : GameTestScene("mq-castle") {
        // A fixed seed makes random choices repeat from run to run.
        Random::InitState(3);
        // The tests depend on what the view reaches, so its proportions are fixed at 16:9.
        Screen::width = 1280;
        Screen::height = 720;
        LoadSound(&game::SoundController::soundCannon, "sounds/cannon.wav");
        LoadSound(&game::SoundController::soundBossBullet, "sounds/boss_bullet.wav");
        // Player state and world are static and may hold what an earlier test left, so both are
        // set before the level is built.
        game::GameData::playerState = game::PlayerState::NORMAL;
        game::GameData::world = "1_4";
        // Must be filled before the scene loads, since Build hands this same catalogue to the
        // level.
        game::MapAssetManager& catalogue = game::MapAssetManager::Shared();
        catalogue.templateVerticalPlatform = &game::VerticalPlatformTemplate();
        game::FillGadgetTemplates(catalogue);
        game::FillEnemyTemplates(catalogue);
        game::FillBlockAndItemTemplates(catalogue);
        game::FillHazardTemplates(catalogue);
        // The builder writes to this fixture's members, so they are valid once the load below
        // returns.
        world.scenes().Register("MainGame", [this](World& w) { Build(w); });
        world.scenes().LoadSceneImmediate("MainGame");
        world.Frame(kDt);  // builds the map
        // Comes after the frame that builds the map, because there is no level to start before it.
        level.mapLoader->StartGame();
        Run(0.1f);
    }
    // Puts the static world name back for tests that follow in the same process.
    ~CastleLevel() override { game::GameData::world = "1_1"; }

    // Creates the parts and then ties them together: the loader and the camera need the player,
    // and the controller needs both the player and the loader. The level comes first because its
    // parts receive the others.
    void Build(World& w) {
        level = game::BuildLevelObjects(w, &game::MapAssetManager::Shared());
        play = game::BuildGamePlayController(w);
        GameObject* go = w.Instantiate(game::PlayerTemplate::Get());
        player = go->GetComponent<game::CharacterController>();
        player->playerBullets = game::PlayerBulletTemplates();
        level.mapLoader->player = player;
        level.cameraFollow->AddTarget(go);
        play->characterController = player;
        play->mapLoader = level.mapLoader;
        // Inactive while the map is still to be built, so the player does not move or fall in an
        // empty scene.
        go->SetActive(false);
    }

    // The centre of map cell (column, row).
    Vec3 Cell(int column, int row) const {
        // Rows count downwards from the loader's position, so y falls as the row grows: cell (35,
        // 18) lies 19.88 to the right and 10.36 below it.
        return level.mapLoader->transform().position() +
               Vec3{column * kCell + kCell / 2, -row * kCell - kCell / 2, 0};
    }
    // The player standing on the floor of the cell, the view brought along at once; hits on
    // the way count only when `vulnerable`.
    void PutPlayer(int column, int row, bool vulnerable = true) {
        Vec3 at = Cell(column, row);
        // Position is the centre of the body, so half its height is added to the cell's lower
        // edge. The extra 0.01 keeps it from starting inside the floor.
        const float half = player->baseObjectController->boxSize.y * 0.5f;
        player->transform().SetPosition({at.x, at.y - kCell / 2 + half + 0.01f, -5});
        // Drops the speed from before the move, or a falling player would go on falling at the new
        // place.
        player->baseObjectController->vectorSpeed = {};
        player->isSaving = !vulnerable;
        // 1000 seconds outlast every run in these tests, so the protection does not end halfway.
        player->timeOutSaving = vulnerable ? 0 : 1000;
        level.cameraFollow->Move(0.5f);
    }
    template <class T>
    std::vector<T*> Objects() const {
        // Searched afresh on every call, so the result shows the container as it is now.
        return Under<T>(level.mapLoader->objectContainer);
    }
    template <class T>
    std::vector<T*> Enemies() const {
        // Enemies hang under a container of their own and are not found by Objects.
        return Under<T>(level.mapLoader->enemyContainer);
    }

    // Assigned by Build, as are the two pointers after it.
    game::LevelSceneParts level;
    game::GamePlayController* play = nullptr;
    game::CharacterController* player = nullptr;
};

TEST_F(CastleLevel, EveryHazardOfTheMapIsBuiltOnItsCell) {
    auto cannons = Objects<CannonController>();
    auto chains = Objects<FireballChain>();
    ASSERT_EQ(cannons.size(), 4u);
    ASSERT_EQ(chains.size(), 4u);
    EXPECT_EQ(Enemies<game::EnemyTurtleMove>().size(), 3u);
    ASSERT_EQ(Enemies<BossController>().size(), 1u);
    // One known cell stands for the placement of all four cannons, whose order in the container is
    // not relied on.
    const Vec3 cannon = Cell(38, 17);
    bool found = false;
    for (auto* c : cannons)
        found |= (c->transform().position() - cannon).Length() < 0.01f;
    EXPECT_TRUE(found) << "a cannon on its pillar at column 38";
    BossController* boss = Enemies<BossController>()[0];
    // Only the column is compared; the boss's height is left open.
    EXPECT_NEAR(boss->transform().position().x, Cell(178, 18).x, 0.01f);
    EXPECT_FALSE(boss->isActive) << "asleep until the view reaches it";
}

TEST_F(CastleLevel, ACannonOnItsPillarFiresAtThePlayerWalkingBelowIt) {
    PutPlayer(35, 18);  // left of the pillar, out of the turtle's way
    // Long enough for at least one shot; the check below asks for one or more, so it does not
    // depend on the exact interval.
    Run(3);

    EXPECT_GE(Played("cannon"), 1);
    auto* bullet = World::Current().FindObjectOfType<game::BulletCannon>();
    ASSERT_NE(bullet, nullptr);
    EXPECT_LT(bullet->vectorSpeed.x, 0) << "towards the player on its left";
    EXPECT_FALSE(player->isDie) << "the shot passes over a small player";
}

TEST_F(CastleLevel, AFireChainWakesWithTheViewAndKeepsItsFireballsUpright) {
    FireballChain* chain = nullptr;
    // Picks the chain by its cell, since the map has four and only this one is near the view.
    for (auto* c : Objects<FireballChain>())
        if ((c->transform().position() - Cell(28, 14)).Length() < 0.01f) chain = c;
    ASSERT_NE(chain, nullptr);
    // Six cells, or 3.36 units, to the left of the chain, close enough for the view to wake it.
    PutPlayer(22, 18);
    Run(1);
    EXPECT_TRUE(chain->isMove);
    EXPECT_FLOAT_EQ(chain->child.back()->localEulerAngles().z,
                    -chain->transform().localEulerAngles().z);
}

TEST_F(CastleLevel, EnemyShotsEndAtTheMapsRightEndAndFarBehindTheView) {
    PutPlayer(20, 18);
    Run(0.5f);
    auto launch = [&](Vec3 at, int direction) {
        auto* bullet =
            game::SimplePool::Spawn<game::BulletCannon>(&HazardTemplates::CannonBullet());
        bullet->transform().SetPosition(at);
        bullet->StartMove(direction);
        return bullet;
    };
    // Over the castle's walls, only the invisible wall at the map's end stops it.
    const float rightEnd = level.rightBorder->position().x;
    // Two units above the centre of the top row, so the bullet clears the castle's own walls, and
    // three units short of the border.
    game::BulletCannon* ahead = launch({rightEnd - 3, Cell(0, 0).y + 2, 0}, 1);
    const float leftEdge = level.leftBorder->position().x;
    // Starts 4.5 units behind the view's left edge and flies away from it, so the limit of 5 is
    // only half a unit off.
    game::BulletCannon* behind = launch({leftEdge - 4.5f, Cell(0, 10).y, 0}, -1);
    Run(1.5f);
    EXPECT_FALSE(ahead->gameObject().activeSelf()) << "exploded at the map's right end";
    // Reading the position is still possible because the pooled bullet is only switched off.
    EXPECT_LT(ahead->transform().position().x, rightEnd);
    EXPECT_FALSE(behind->gameObject().activeSelf()) << "left play 5 units behind the view";
}

TEST_F(CastleLevel, TheKeyBeyondALiveBossEndsTheCastleAndKillsIt) {
    BossController* boss = World::Current().FindObjectOfType<BossController>();
    ASSERT_NE(boss, nullptr);
    // Ten cells before the boss and protected, so that neither its shots nor its touch can end the
    // test early.
    PutPlayer(168, 18, false);
    Run(1);
    ASSERT_TRUE(boss->isActive) << "woken by the view";
    Run(4);
    EXPECT_GE(Played("boss_bullet"), 1) << "it shoots while the player comes";
    // The boss has to be alive up to here, or its death below would not prove anything about the
    // key.
    EXPECT_FALSE(boss->isDie);
    // Past it, onto the key.
    PutPlayer(191, 18, false);
    Run(0.5f);
    auto key = Objects<game::ItemKey>();
    // The key stays in the container after being taken; its isActive flag marks that it was.
    ASSERT_EQ(key.size(), 1u);
    EXPECT_TRUE(key[0]->isActive) << "taken";
    EXPECT_TRUE(player->isAutoMove);
    EXPECT_TRUE(boss->isDie) << "the key kills the boss";
    // A killed boss is not switched off at once: it first falls, and this run gives it the time.
    Run(3);
    EXPECT_FALSE(boss->gameObject().activeSelf()) << "fallen out of the castle";
}

}  // namespace

// Far ahead of the view, enemies not yet woken sleep off the frame passes; the view coming near
// wakes them before the activation area reaches them, and an activation by hand wakes one at once.
TEST_F(CastleLevel, EnemiesAheadSleepUntilTheViewNearsThem) {
    auto turtles = Enemies<game::EnemyTurtleMove>();
    ASSERT_EQ(turtles.size(), 3u);
    // Sorted from left to right, so that index 2 is the turtle farthest along the level and index
    // 1 the middle one.
    std::sort(turtles.begin(), turtles.end(), [](auto* a, auto* b) {
        return a->transform().position().x < b->transform().position().x;
    });
    game::EnemyTurtleMove* far = turtles[2];
    game::EnemyTurtleMove* byHand = turtles[1];
    ASSERT_TRUE(far->asleep());
    ASSERT_TRUE(byHand->asleep());
    EXPECT_FALSE(Enemies<BossController>()[0]->asleep()) << "the boss watches from afar";

    // No frame runs before the check, so the call itself has to end the sleep.
    byHand->Active();
    EXPECT_FALSE(byHand->asleep());

    const float farX = far->transform().position().x;
    // Twelve units, or a little over 21 cells, before the turtle: near enough to end its sleep but
    // not to activate it. Sleep and activation are separate steps with different distances.
    player->transform().SetPosition({farX - 12, player->transform().position().y, -5});
    // Waking follows the view, not the player, so the camera has to catch up before the frames
    // run.
    level.cameraFollow->Move(0.5f);
    Run(0.05f);
    EXPECT_FALSE(far->asleep());
    EXPECT_FALSE(far->isActive) << "awake, but the activation area has not reached it";
}

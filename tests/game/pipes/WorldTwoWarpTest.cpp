// The pearl vault under 2_1, in the packaged maps: its warp pipe on to 2_3 skips 2_2, and 2_3
// puts the player who comes that way on its exit pipe for the vault; its sideways pipe leads back.
#include <algorithm>
#include <string>

#include "PipesTestScene.h"
#include "game/core/DataManager.h"
#include "game/level/PipeController.h"

namespace pipes_test {
namespace {

using game::PipeController;

PipeController* FindPipe(bool entry, const std::string& level) {
    const auto& pipes = game::MapLoader::Instance()->listPipe;
    auto found = std::find_if(pipes.begin(), pipes.end(), [&](PipeController* p) {
        return p->isComeIn == entry && p->level == level;
    });
    return found == pipes.end() ? nullptr : *found;
}

TEST_F(GameScenes, ThePearlVaultsWarpPipeSkipsTo2_3AndComesOutOfItsPipeForTheVault) {
    game::MapAssetManager::Shared().ScanFolder(std::string(MQ_SOURCE_DIR) + "/assets/maps");
    Play("2bonus");
    PipeController* warp = FindPipe(true, "level2_3");
    ASSERT_NE(warp, nullptr);
    warp->ComeIn(Player());
    Seconds(1.6f);
    EXPECT_EQ(SavedWorld(), "2_3");
    EXPECT_EQ(game::DataManager::NumberWin(), 0) << "out of a hidden level: no win, straight on";
    ASSERT_TRUE(UntilGameSceneReloaded());
    EXPECT_EQ(Loader()->GetMapName(), "level2_3");
    EXPECT_TRUE(Loader()->isOutPipe);
    PipeController* exit = FindPipe(false, "level2bonus");
    ASSERT_NE(exit, nullptr);
    const engine::Vec3 at = Player()->transform().position();
    EXPECT_NEAR(at.x, exit->transform().position().x, 0.3f);
    EXPECT_GT(at.y, exit->transform().position().y) << "on top of the pipe, not inside it";
}

// The vault's other way out, its sideways pipe, leads back to 2_1 past the pipe that led down.
TEST_F(GameScenes, ThePearlVaultsSidewaysPipeLeadsBackTo2_1FurtherOn) {
    game::MapAssetManager::Shared().ScanFolder(std::string(MQ_SOURCE_DIR) + "/assets/maps");
    Play("2bonus");
    PipeController* back = FindPipe(true, "level2_1");
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isHorizontal);
    back->ComeIn(Player());
    Seconds(1.6f);
    EXPECT_EQ(SavedWorld(), "2_1");
    ASSERT_TRUE(UntilGameSceneReloaded());
    EXPECT_EQ(Loader()->GetMapName(), "level2_1");
    PipeController* down = FindPipe(true, "level2bonus");
    PipeController* exit = FindPipe(false, "level2bonus");
    ASSERT_NE(down, nullptr);
    ASSERT_NE(exit, nullptr);
    EXPECT_GT(exit->transform().position().x, down->transform().position().x);
    EXPECT_NEAR(Player()->transform().position().x, exit->transform().position().x, 0.3f);
}

}  // namespace
}  // namespace pipes_test

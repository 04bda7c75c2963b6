// The autoplay bot plays world 1 from a fresh save inside the real game scenes, every
// panel answered (see BotRunScene.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BotRunScene.h"
#include "engine/storage/SettingsStore.h"
#include "game/core/DataManager.h"
#include "game/core/GameData.h"
#include "game/gameplay/GUIManager.h"

namespace game {
namespace {

using bot_run::Seen;

class WorldOneBotRun : public bot_run::BotRunScene {
protected:
    WorldOneBotRun() : BotRunScene("mq-world1") {}
};

// 1_1 to its end, then every panel of a finished level with the videos watched, to the start
// panel of 1_2.
TEST_F(WorldOneBotRun, FirstLevelThroughTheWheelAndTheCompletePanelWithVideos) {
    Open("1_1");
    ASSERT_TRUE(RunUntil([] { return DataManager::World() == "1_2"; }, 60 * 120))
        << "the bot finishes 1_1; " << Seen(seen);
    const int before = GameData::coin;
    ASSERT_TRUE(RunUntil([this] { return scenes == 2; }, 60 * 60)) << Seen(seen);
    EXPECT_EQ(seen, (std::vector<std::string>{"1_2 wheel", "1_2 complete"}));
    EXPECT_EQ(DataManager::Coin(), before + 7 * wheelBonus + collected)
        << "the wheel's amount seven times, the coins picked up twice";
    EXPECT_GT(wheelBonus, 0);
    EXPECT_TRUE(Shown(GUIManager::Instance()->panelStartWorld)) << "1_2 waits on its start panel";
    EXPECT_EQ(GameData::world, "1_2");
}

// The whole world to the saved "2_1" without a death: every level's wheel and complete panel,
// the rating offer after the third win, the world-end message; the coins it earned are in the
// settings file as a new start of the game would read them.
TEST_F(WorldOneBotRun, WorldOneThroughEveryPanelToTheSecondWorld) {
    Open("1_1");
    ASSERT_TRUE(RunUntil([] { return DataManager::World() == "2_1"; }, 60 * 60 * 30)) << Seen(seen);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"1_2 wheel", "1_2 complete", "1_3 wheel", "1_3 complete",
                                        "1_4 wheel", "1_4 complete", "1_4 rate",
                                        "1_4 end world: HAHA! YOUR PRINCESS IS IN ANOTHER CASTLE"}))
        << Seen(seen);
    EXPECT_FALSE(DataManager::ShowRate());
    EXPECT_GT(earned, 0);
    EXPECT_EQ(DataManager::Coin(), earned)
        << "each level's pickups twice and its wheel's amount seven times, the castle's once";
    auto store = engine::SettingsStore::Open(folder() / "settings.db");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("World", ""), "2_1");
    EXPECT_EQ(store->GetInt("Coin", -1), earned);
}

}  // namespace
}  // namespace game

// The autoplay bot plays the later worlds from a fresh save inside the real game scenes, every
// panel answered as a keen player would (see BotRunScene.h), to the saved first level of the
// next world; the coins it earned are read back from the settings file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/SettingsStore.h"
#include "game/core/DataManager.h"
#include "BotRunScene.h"

namespace game {
namespace {

using bot_run::Seen;

class WorldsBotRun : public bot_run::BotRunScene {
protected:
    WorldsBotRun() : BotRunScene("mq-worlds") {}
};

// What the panels of worlds `first` to `last` show, a world at a time: the wheel and the
// complete panel of each level won (the rating once, after the third win), and the world-end
// message after each castle's key.
std::vector<std::string> PanelsOfWorlds(int first, int last) {
    std::vector<std::string> panels;
    int wins = 0;
    for (int w = first; w <= last; ++w) {
        const std::string world = std::to_string(w) + "_";
        if (w > first) panels.insert(panels.end(), {world + "1 wheel", world + "1 complete"});
        for (int level = 2; level <= 4; ++level) {
            panels.insert(panels.end(), {world + std::to_string(level) + " wheel",
                                         world + std::to_string(level) + " complete"});
            if (++wins == 3) panels.push_back(world + std::to_string(level) + " rate");
        }
        panels.push_back(world + "4 end world: HAHA! YOUR PRINCESS IS IN ANOTHER CASTLE");
        ++wins;
    }
    return panels;
}

// World 4, the fire world, from its first level to the saved "5_1" without a death: 4_1 by way
// of the Ash Cellar under it, each level's wheel and complete panel, the rating offer after the
// third win, the castle's key and the world-end message.
TEST_F(WorldsBotRun, WorldFourThroughEveryPanelToTheFifthWorld) {
    Open("4_1");
    ASSERT_TRUE(RunUntil([] { return DataManager::World() == "5_1"; }, 60 * 60 * 30)) << Seen(seen);
    EXPECT_EQ(seen, PanelsOfWorlds(4, 4)) << Seen(seen);
    EXPECT_EQ(scenes, 6) << "4_1, the Ash Cellar, 4_1 again, 4_2, 4_3 and the castle";
    EXPECT_FALSE(DataManager::ShowRate());
    EXPECT_GT(earned, 0);
    EXPECT_EQ(DataManager::Coin(), earned)
        << "each level's pickups twice and its wheel's amount seven times, the castle's once";
    auto store = engine::SettingsStore::Open(folder() / "settings.db");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("World", ""), "5_1");
    EXPECT_EQ(store->GetInt("Coin", -1), earned);
}

}  // namespace
}  // namespace game

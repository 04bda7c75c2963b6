/*
 * Sends a player's head into blocks from below and checks what they release, how many hits they
 * keep and how they look afterwards. A block is spawned and given one frame before anything
 * touches it; a whole jump is then played out, and the released item is read from the gameplay's
 * spawner. A table of kinds drives one parameterised test for the plain outcomes. Separate tests
 * cover the moment of release, spent and hidden blocks, shattering, and what happens to things on
 * top. Coins are counted in GameData, and the tests expect that count to be zero when they begin.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../enemies/LevelObjectScene.h"
#include "engine/core/Layers.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/BaseEnemyController.h"
#include "game/items/BlockController.h"
#include "game/items/ItemBullet.h"
#include "game/items/ItemMushroom.h"
#include "game/items/ItemSpawnController.h"
#include "game/physics/BaseEnemyMove.h"
#include "game/templates/BlockTemplates.h"
#include "game/templates/EnemyTemplates.h"
#include "game/templates/ItemTemplates.h"
#include "game/templates/LevelTemplates.h"

using namespace engine;
using game::BlockController;
using game::BlockTemplates;
using game::GameLayers;
using game::Item;
using game::PlayerState;

namespace {

// Blocks at the height the levels use: three free cells over the floor, so a small player
// reaches them with a plain jump and a big one walks under them.
class Blocks : public level_test::LevelObjectScene {
protected:
    // The centre of the fourth cell up. The block's top is half a cell higher, and that is where a
    // test puts things meant to stand on it.
    static constexpr float kBlockY = 3 * kCell + kCell / 2;

    // The position has to be set before the frame runs, or the block would take some other place
    // as its rest and bounce back to it.
    BlockController* Block(const Template& t, float x = 0) {
        GameObject* go = game::SimplePool::Spawn(&t);
        go->transform().SetPosition({x, kBlockY, 0});
        Frame();  // takes its rest position, as after the map loader placed it
        return go->GetComponent<BlockController>();
    }
    // The player under the block jumps and the bounce plays out.
    void JumpUnder(float x = 0) {
        // A frame passes between placing the player and the jump. The 1.2 s then cover the rise,
        // the bump and the fall, so callers read a block that has settled.
        PlacePlayer(x, 0.01f, 0);
        Frame();
        body->StartJump();
        Run(1.2f);
    }
    // Null as long as the spawner has released nothing, which is how the tests check that a block
    // gave no item.
    GameObject* Released() { return gameplay->itemSpawnController->item; }
    static bool Sprite(BlockController* b, const char* frame) {
        return b->GetComponent<SpriteRenderer>()->sprite == game::AtlasSprite("items", frame);
    }
};

// The hits are those left after a single jump. When shatters is set, the test reads no item,
// because the block is gone.
struct KindCase {
    const char* what;
    const Template& (*block)();
    PlayerState state;
    bool shatters;
    float hitsLeft;
    Item released;  // NONE: nothing
};

// Some blocks depend on the player's state. A plain brick keeps its one hit under a NORMAL player
// but shatters under a BIG one; a mushroom box gives a BIG player a bullet, and a bullet box gives
// a NORMAL one a mushroom. The coin brick is left with 5 hits after one jump, so it started with
// 6.
const KindCase kKinds[] = {
    {"BrickSmallBouncesAndStays", &BlockTemplates::BrickBlock, PlayerState::NORMAL, false, 1,
     Item::NONE},
    {"BrickBigShatters", &BlockTemplates::BrickBlock, PlayerState::BIG, true, 0, Item::NONE},
    {"CoinBox", &BlockTemplates::BoxCoin, PlayerState::NORMAL, false, 0, Item::COIN},
    {"MushroomBoxBigGivesBullet", &BlockTemplates::BoxMushroom, PlayerState::BIG, false, 0,
     Item::BULLET},
    {"BulletBoxSmallGivesMushroom", &BlockTemplates::BoxBullet, PlayerState::NORMAL, false, 0,
     Item::MUSHROOM},
    {"CoinBrickBigACoinPerHit", &BlockTemplates::BrickBlockCoin, PlayerState::BIG, false, 5,
     Item::COIN},
    {"LifeBrick", &BlockTemplates::BrickBlockLive, PlayerState::SPECIAL, false, 0, Item::LIVE},
    {"HiddenShield", &BlockTemplates::HiddenShield, PlayerState::NORMAL, false, 0, Item::SHIELD},
};

class BlockKinds : public Blocks, public ::testing::WithParamInterface<KindCase> {};

// The checks narrow step by step. A shattered block is done after its sound, one that gives
// nothing after the missing item, and one with hits left before the look of a spent block is
// tested.
TEST_P(BlockKinds, OneJumpUnderIt) {
    const KindCase& c = GetParam();
    SpawnPlayer(0, c.state);
    BlockController* block = Block(c.block());
    JumpUnder();
    EXPECT_EQ(!block->gameObject().activeSelf(), c.shatters);
    EXPECT_EQ(block->numberHitLeft, c.hitsLeft);
    if (c.shatters) {
        EXPECT_EQ(Played("break"), 1);
        return;
    }
    EXPECT_FLOAT_EQ(block->transform().position().y, kBlockY) << "back at rest";
    GameObject* item = Released();
    if (c.released == Item::NONE) {
        EXPECT_EQ(item, nullptr);
        return;
    }
    ASSERT_NE(item, nullptr);
    auto* spawner = gameplay->itemSpawnController;
    // The last branch catches whatever is not named before it, so a table row with a new kind of
    // item needs its own branch here, or it would be compared with the shield.
    const Template* expected = c.released == Item::COIN       ? spawner->itemCoinSpawn
                               : c.released == Item::MUSHROOM ? spawner->itemMushroom
                               : c.released == Item::BULLET   ? spawner->itemBullet
                               : c.released == Item::LIVE     ? spawner->itemLive
                                                              : spawner->itemShield;
    EXPECT_EQ(item->sourceTemplate(), expected);
    if (c.released == Item::COIN) {
        EXPECT_EQ(game::GameData::coin, 1) << "counted as it pops";
    }
    // This ends the coin brick's row, which still has 5 hits and so keeps its look.
    if (c.hitsLeft > 0) return;
    EXPECT_TRUE(Sprite(block, "block_spent")) << "the spent look";
    EXPECT_EQ(block->gameObject().layer, GameLayers::Block) << "and solid";
}

INSTANTIATE_TEST_SUITE_P(Kinds, BlockKinds, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<KindCase>& p) {
                             // The text becomes part of the test's name, so it has to be unique
                             // and made of letters, digits or underscores.
                             return std::string(p.param.what);
                         });

// Follows the block frame by frame up to the moment an item exists, then runs on for a second to
// see that the same bounce costs no further hit and gives no further coin.
TEST_F(Blocks, TheItemAppearsAtTheTopOfTheBounceBehindTheBlockOncePerBounce) {
    SpawnPlayer(0);
    BlockController* block = Block(BlockTemplates::BrickBlockCoin());
    PlacePlayer(0, 0.01f, 0);
    Frame();
    body->StartJump();
    float highest = kBlockY;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Updated before the test for the item, so the height in the frame of the release is
            // included.
            highest = std::max(highest, block->transform().position().y);
            return Released() != nullptr;
        },
        1));
    const Vec3 at = Released()->transform().position();
    EXPECT_NEAR(at.y, highest, 0.06f) << "released where the bounce turned";
    EXPECT_GT(at.y, kBlockY + 0.1f);
    // The block itself is at z 0, so the item lies just behind it.
    EXPECT_FLOAT_EQ(at.z, 0.1f);
    Run(1.0f);
    EXPECT_EQ(block->numberHitLeft, 5) << "one hit per bounce, however long the head stayed";
    EXPECT_EQ(game::GameData::coin, 1);
}

// The second jump under the spent box must leave the coin count at 1. The hidden block sits at 3,
// away from the box, and goes through two stages: a fall from above that must not find it, then a
// jump from below that turns it into an ordinary solid block.
TEST_F(Blocks, SpentBoxesIgnoreHeadsAndHiddenOnesAreFoundOnlyFromBelow) {
    SpawnPlayer(0);
    BlockController* box = Block(BlockTemplates::BoxCoin());
    JumpUnder();
    ASSERT_EQ(box->numberHitLeft, 0);
    JumpUnder();
    EXPECT_EQ(game::GameData::coin, 1) << "a spent box gives nothing more";

    BlockController* hidden = Block(BlockTemplates::HiddenLive(), 3);
    EXPECT_EQ(hidden->gameObject().layer, GameLayers::HiddenBlock);
    EXPECT_EQ(hidden->GetComponent<SpriteRenderer>()->sprite, nullptr) << "nothing shows";
    // Walking through it at head height finds nothing; neither does falling onto it.
    PlacePlayer(3, kBlockY + 1, 0);
    Run(0.6f);
    EXPECT_EQ(hidden->numberHitLeft, 1);
    EXPECT_LT(player->transform().position().y, 1) << "fell through it";
    JumpUnder(3);
    EXPECT_EQ(hidden->numberHitLeft, 0);
    EXPECT_TRUE(Sprite(hidden, "block_spent"));
    EXPECT_EQ(hidden->gameObject().layer, GameLayers::Block);
}

TEST_F(Blocks, ABreakableBrickShattersAtTheHitThatSpendsItsLast) {
    SpawnPlayer(0);
    // A brick with a coin and one hit, hit by a small player: the bounce would release the coin
    // at its top, but the brick shatters at once.
    BlockController* brick = Block(BlockTemplates::BrickBlock());
    // Changes only what the brick holds. It keeps its single hit, so one jump spends the last and
    // both outcomes, coin or shattering, compete.
    brick->type = Item::COIN;
    JumpUnder();
    EXPECT_FALSE(brick->gameObject().activeSelf());
    EXPECT_EQ(Released(), nullptr);
    EXPECT_EQ(game::GameData::coin, 0);

    // With no hits at all it shatters at the first touch of a head, leaving the player's
    // speed alone.
    BlockController* empty = Block(BlockTemplates::BrickBlock(), 3);
    // Reset has to follow for the new number to become the hits left.
    empty->numberHit = 0;
    empty->Reset();
    // An upward speed of 3 is set and the hit is delivered by a direct call, with no frame
    // between, so any change in the speed would come from the block.
    body->vectorSpeed = {0, 3, 0};
    empty->GotHit(*player->headBox);
    EXPECT_FALSE(empty->gameObject().activeSelf());
    EXPECT_EQ(body->vectorSpeed.y, 3);
}

// The player is NORMAL, so the brick bounces and survives; with a BIG one it would shatter. The
// enemy and the coin are placed on its top face.
TEST_F(Blocks, ABumpKnocksOutTheEnemyStandingOnTheBlockAndTakesTheCoinThere) {
    SpawnPlayer(0);
    BlockController* brick = Block(BlockTemplates::BrickBlock());
    GameObject* enemy = Place(game::EnemyTemplates::Mushroom(), 0, kBlockY + kCell / 2);
    auto* controller = enemy->GetComponent<game::BaseEnemyController>();
    controller->Active();
    controller->baseEnemyMove->speedMove = 0;  // keep it on the brick
    // Makes the walker take up the speed of 0 set just before.
    controller->baseEnemyMove->Reset();
    GameObject* coin = Place(game::ItemTemplates::Coin(), 0.2f, kBlockY + kCell / 2);
    // Gives both time to come to rest on the brick before the bump arrives.
    Run(0.3f);
    JumpUnder();
    EXPECT_TRUE(brick->gameObject().activeSelf());
    EXPECT_TRUE(controller->isDie);
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(Played("coin"), 1);
    EXPECT_FALSE(player->isDie);
}

}  // namespace

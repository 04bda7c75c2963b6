/*
 * Checks how the player is dressed and armed from stored choices, and that its figures agree with
 * a data file used by the level checks. Skin and weapon numbers go through DataManager and are
 * looked up in the skin catalogue or the player's bullet list, where a number out of range becomes
 * 0.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "PlayerTestScene.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/DataManager.h"
#include "game/player/CharacterCustome.h"
#include "game/player/SkinCatalogue.h"

namespace player_test {
namespace {

using game::DataManager;
using game::PlayerState;

class CharacterCustomeTest : public PlayerScene {};

TEST_F(CharacterCustomeTest, EverySkinOfTheCatalogueHasAllTwelveSprites) {
    const auto& skins = game::SkinCatalogue::Shared();
    ASSERT_EQ(skins.size(), 6u);
    for (const game::CharacterSkin& skin : skins)
        for (const game::CharacterCustomSet* set : {&skin.setNormal, &skin.setSpecial})
            for (const auto& sprite :
                 {set->head, set->body, set->handL, set->handR, set->legL, set->legR})
                EXPECT_TRUE(sprite);
    // One name is checked in full, so that a skin or set filled with another's sprites does not
    // pass unnoticed.
    EXPECT_EQ(skins[3].setSpecial.handL->name, "skin3_special_hand_back");
}

TEST_F(CharacterCustomeTest, AStoredSkinOrWeaponOutsideTheCatalogueFallsBackToZero) {
    SpawnPlayer();
    auto* custome = player->characterCustome;
    struct Case {
        int stored;
        const char* head;
    };
    // With six skins, 5 is the last valid number and 6 the first past the end; -1 covers the lower
    // side.
    for (Case c : {Case{3, "skin3_normal_head"}, Case{6, "skin0_normal_head"},
                   Case{-1, "skin0_normal_head"}, Case{5, "skin5_normal_head"}}) {
        DataManager::SetCurrentSkin(c.stored);
        custome->ChangeCustom(PlayerState::BIG);
        EXPECT_EQ(custome->head->sprite->name, c.head) << c.stored;
        // The expected leg name is made from the head's: skin3_normal_head becomes
        // skin3_normal_leg_front.
        EXPECT_EQ(custome->legR->sprite->name,
                  std::string(c.head).replace(std::string(c.head).find("head"), 4, "leg_front"));
    }

    // Two weapons in the template; a stored third is read as weapon 0.
    engine::Template bulletA("BulletA", [](engine::GameObject&) {});
    engine::Template bulletB("BulletB", [](engine::GameObject&) {});
    player->playerBullets = {&bulletA, &bulletB};
    for (auto [stored, expected] : {std::pair{1, &bulletB}, {7, &bulletA}, {-3, &bulletA}}) {
        DataManager::SetCurrentWeapon(stored);
        // Switching the player off and on makes it choose its bullet again from the stored weapon.
        player->gameObject().SetActive(false);
        player->gameObject().SetActive(true);
        EXPECT_EQ(player->playerBullet, expected) << stored;
    }
}

// The JSON file and the player template hold the same figures twice, so a change to one needs the
// same change in the other. If the file cannot be read, the parse throws and the test fails.
TEST_F(CharacterCustomeTest, TheTemplateKeepsTheFiguresTheLevelChecksAssume) {
    std::ifstream in(std::string(MQ_SOURCE_DIR) + "/tools/level/player_body.json");
    auto figures = nlohmann::json::parse(in);
    SpawnPlayer();
    EXPECT_FLOAT_EQ(body->speed, figures["speed"].get<float>());
    EXPECT_FLOAT_EQ(body->jumpSpeed, figures["jumpSpeed"].get<float>());
    EXPECT_FLOAT_EQ(body->gravity, figures["gravity"].get<float>());
    EXPECT_EQ(body->numberJump, figures["numberJump"].get<int>());
    EXPECT_FLOAT_EQ(body->boxCollider2D->size().x, figures["box"][0].get<float>());
    EXPECT_FLOAT_EQ(body->boxCollider2D->size().y, figures["box"][1].get<float>());
    EXPECT_FLOAT_EQ(player->scaleSmall, figures["scaleSmall"].get<float>());
    EXPECT_FLOAT_EQ(player->scaleBig, figures["scaleBig"].get<float>());
}

}  // namespace
}  // namespace player_test

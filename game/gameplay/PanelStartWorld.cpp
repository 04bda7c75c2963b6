#include "game/gameplay/PanelStartWorld.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/GameData.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/UiKit.h"
#include "game/player/SkinCatalogue.h"

namespace game {

namespace {

// The head of the current skin's normal look; skin 0 when the stored skin is not in the
// catalogue.
std::shared_ptr<engine::Sprite> HeadOfCurrentSkin() {
    const std::vector<CharacterSkin>& skins = SkinCatalogue::Shared();
    int skin = DataManager::CurrentSkin();
    if (skin < 0 || skin >= static_cast<int>(skins.size())) skin = 0;
    if (!skins.empty() && skins[skin].setNormal.head) return skins[skin].setNormal.head;
    return ui_kit::Sprite("icon_head_0");
}

}  // namespace

void PanelStartWorld::Awake() {
    if (buttonContinue) buttonContinue->onClick.Add([this] { OnClickContinue(); });
}

void PanelStartWorld::OnEnable() {
    if (textWorld) textWorld->text = GamePlayController::WorldTitle(GameData::world);
    if (iconHead) iconHead->sprite = HeadOfCurrentSkin();
    if (textLife) textLife->text = "x " + std::to_string(GameData::life);
}

void PanelStartWorld::OnClickContinue() {
    gameObject().SetActive(false);
    if (GUIManager* gui = GUIManager::Instance()) gui->SetIconBullet();
    // 1_1, hidden levels and starts at a pipe exit begin at once; the other levels will offer
    // the boost items first once that panel exists, so for now every level begins at once.
    if (GamePlayController* play = GamePlayController::Instance()) play->StartGame();
}

}  // namespace game

/*
 * Lets a tester pick a level and set the coin balance. The stored choice is parsed each time the
 * panel opens; the step buttons then change only `world` and `level`, and nothing about the level
 * is stored until OnClickSave. Refresh follows each change and keeps the label and the step
 * buttons in line with the pair.
 */
#include "game/menus/PanelCheat.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/SettingsKeys.h"

namespace game {

namespace {

// A whole number in `min..max`, or nothing.
std::optional<int> Number(std::string_view text, int min, int max) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be the number: "3x", an empty string and a value too large for int all
    // give nothing, as does a number out of range.
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

}  // namespace

void PanelCheat::Awake() {
    if (buttonAddCoin) buttonAddCoin->onClick.Add([this] { OnClickAddCoin(); });
    if (buttonIncreaseWord) buttonIncreaseWord->onClick.Add([this] { OnClickIncreaseWorld(); });
    if (buttonDecreaseWorld) buttonDecreaseWorld->onClick.Add([this] { OnClickDecreaseWorld(); });
    if (buttonSave) buttonSave->onClick.Add([this] { OnClickSave(); });
}

void PanelCheat::OnEnable() {
    // Read at every opening, so a reopened panel shows what was saved last.
    ReadChoice();
}

void PanelCheat::ReadChoice() {
    worldString = engine::Settings::GetString(SettingsKey::Cheat_World, "1_1");
    // Splits at the first underscore, so "3_2" gives world 3 and level 2, while "1_2_3" fails
    // because "2_3" is not a number.
    const size_t bar = worldString.find('_');
    std::optional<int> w, l;
    if (bar != std::string::npos) {
        w = Number(std::string_view(worldString).substr(0, bar), 1, kWorlds);
        l = Number(std::string_view(worldString).substr(bar + 1), 1, kLevels);
    }
    if (!w || !l)
        engine::Log::Warning("Cheat_World \"" + worldString + "\" names no level; showing 1_1");
    // One bad half discards both: "9_3" shows 1_1, not 1_3. The stored text stays as it was until
    // the next save.
    world = w && l ? *w : 1;
    level = w && l ? *l : 1;
    Refresh();
}

void PanelCheat::Refresh() {
    if (textWorld) textWorld->text = "World " + std::to_string(world) + "_" + std::to_string(level);
    // The step buttons go dead at the ends of the range, 8_4 and 1_1.
    if (buttonIncreaseWord)
        buttonIncreaseWord->interactable = !(world == kWorlds && level == kLevels);
    if (buttonDecreaseWorld) buttonDecreaseWorld->interactable = !(world == 1 && level == 1);
}

void PanelCheat::OnClickIncreaseWorld() {
    // Stepping past the last level enters the next world: 1_4 becomes 2_1, and 8_4 stays put.
    if (level == kLevels) {
        if (world <= kWorlds - 1) {
            ++world;
            level = 1;
        }
    } else {
        ++level;
    }
    Refresh();
}

void PanelCheat::OnClickDecreaseWorld() {
    // The reverse step: 2_1 becomes 1_4, and 1_1 stays put.
    if (level == 1) {
        if (world > 1) {
            --world;
            level = kLevels;
        }
    } else {
        --level;
    }
    Refresh();
}

void PanelCheat::OnClickAddCoin() {
    // Sets the balance instead of adding to it, so repeated taps leave it at 100000.
    GameData::coin = kCheatCoins;
    GameData::SaveCoin();
}

void PanelCheat::OnClickSave() {
    gameObject().SetActive(false);
    // Must keep the form that ReadChoice parses, as the next opening reads this text back.
    const std::string choice = std::to_string(world) + "_" + std::to_string(level);
    GameData::world = choice;
    engine::Settings::SetString(SettingsKey::Cheat_World, choice);
    GameData::SaveData();
}

}  // namespace game

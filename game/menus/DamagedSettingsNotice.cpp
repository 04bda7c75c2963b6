#include "game/menus/DamagedSettingsNotice.h"

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "game/menus/ConfirmPopup.h"

namespace game {

std::string DamagedSettingsNotice::Message(const std::filesystem::path& copy) {
    return "Your saved game could not be read, so a new one was started. The old file was kept "
           "as " +
           copy.filename().string() + " in " + copy.parent_path().string();
}

void DamagedSettingsNotice::ShowOnce() {
    if (shown_ || !engine::Settings::IsBound()) return;
    const std::filesystem::path& copy = engine::Settings::Store().DamagedCopy();
    if (copy.empty()) return;
    shown_ = true;
    engine::Log::Warning("Telling the player that " + copy.string() + " was kept");
    ConfirmPopup::Init()->ShowConfirmBox(kTitle, Message(copy), {}, {}, "OK");
}

void DamagedSettingsNotice::ResetForTest() {
    shown_ = false;
}

}  // namespace game

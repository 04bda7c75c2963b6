/*
 * Tells the player, through the shared confirm popup, that an unreadable save was set aside and
 * where it is. ShowOnce may be called repeatedly; it does nothing until a store is bound and
 * reports a damaged copy.
 */
#include "game/menus/DamagedSettingsNotice.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "game/menus/ConfirmPopup.h"

namespace game {

namespace {
// The folder as the player knows it: the home folder as "~".
std::string Shown(const std::filesystem::path& folder) {
    std::string text = folder.string();
    const char* home = std::getenv("HOME");
    // The slash is part of the prefix so that only whole folder names match: with HOME at
    // /home/player, "/home/player/saves" becomes "~/saves", while "/home/player2/saves" stays as
    // it is. An unset or empty HOME changes nothing.
    std::string prefix = home && *home ? std::string(home) + "/" : "";
    if (!prefix.empty() && text.rfind(prefix, 0) == 0) text = "~/" + text.substr(prefix.size());
    return text;
}
}  // namespace

std::string DamagedSettingsNotice::Message(const std::filesystem::path& copy) {
    return "Your saved game could not be read, so a new one was started. The old file was kept "
           "as " +
           copy.filename().string() + " in " + Shown(copy.parent_path());
}

void DamagedSettingsNotice::ShowOnce() {
    if (shown_ || !engine::Settings::IsBound()) return;
    const std::filesystem::path& copy = engine::Settings::Store().DamagedCopy();
    if (copy.empty()) return;
    // Set only once there is something to tell, so a call that came too early does not use up the
    // notice.
    shown_ = true;
    engine::Log::Warning("Telling the player that " + copy.string() + " was kept");
    ConfirmPopup::Init()->ShowConfirmBox(kTitle, Message(copy), {}, {}, "OK");
}

void DamagedSettingsNotice::ResetForTest() {
    shown_ = false;
}

}  // namespace game

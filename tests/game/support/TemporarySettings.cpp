/*
 * Creates a unique temporary folder, binds a settings store inside it and undoes both on
 * destruction; the binding and the log echo are global, so two of these must not overlap.
 */
#include "tests/game/support/TemporarySettings.h"

#include <stdlib.h>

#include <cerrno>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "engine/storage/SettingsStore.h"

namespace game_test {

TemporarySettings::TemporarySettings(const std::string& prefix) {
    std::string pattern = std::filesystem::temp_directory_path() / (prefix + "-XXXXXX");
    // mkdtemp replaces the trailing X's in place, so pattern holds the real path afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "no temporary folder " + pattern);
    folder_ = pattern;
    engine::Log::SetEchoToStderr(false);
    Reopen();
}

TemporarySettings::~TemporarySettings() {
    engine::Settings::Bind(nullptr);
    engine::Log::SetEchoToStderr(true);
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

void TemporarySettings::Reopen() {
    // Unbinds the old store before the same file is opened again.
    engine::Settings::Bind(nullptr);
    engine::Settings::Bind(engine::SettingsStore::Open(folder_ / "settings.db"));
}

}  // namespace game_test

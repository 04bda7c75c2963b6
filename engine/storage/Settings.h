#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/SettingsStore.h"

namespace engine {

// The process-wide settings store the game reads through. The application binds it at start-up
// to "<user data folder>/settings.db"; tests bind their own. Used before anything is bound, it
// logs one error line and binds an in-memory store, so a mistake in start-up order loses the
// run's settings instead of crashing. Main thread only.
class Settings {
public:
    // Replaces the bound store (the previous one is closed); null unbinds.
    static void Bind(std::unique_ptr<SettingsStore> store);
    // True when a store is bound (the in-memory fallback counts once made).
    static bool IsBound();
    // The bound store, or the in-memory fallback described above.
    static SettingsStore& Store();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    // Each returns true once the value is saved (see SettingsStore).
    static bool SetInt(std::string_view key, int value);
    static bool SetFloat(std::string_view key, float value);
    static bool SetString(std::string_view key, std::string_view value);
    // Values that belong together, saved in one transaction (see SettingsStore::SetAll).
    static bool SetAll(std::initializer_list<SettingsStore::Entry> entries);
    static bool HasKey(std::string_view key);
};

}  // namespace engine

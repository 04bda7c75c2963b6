/*
 * Forwards each settings call to a single process-wide store held by Bound. Everything that reads
 * or writes goes through Store, which creates an in-memory store when none is bound.
 */
#include "engine/storage/Settings.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A function-local static is built on first use, so it works even when called during static
// initialisation.
std::unique_ptr<SettingsStore>& Bound() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

}  // namespace

// References obtained from Store earlier dangle after this, because the old store is destroyed.
void Settings::Bind(std::unique_ptr<SettingsStore> store) {
    Bound() = std::move(store);
}

bool Settings::IsBound() {
    return Bound() != nullptr;
}

SettingsStore& Settings::Store() {
    std::unique_ptr<SettingsStore>& store = Bound();
    if (!store) {
        Log::Error(
            "Settings store: used before one was opened; keeping settings in memory, so they "
            "will not be saved this run");
        // Assigned through the reference into Bound, so later calls find this store and the error
        // is not repeated unless the store is unbound.
        store = SettingsStore::OpenInMemory();
    }
    return *store;
}

int Settings::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}

float Settings::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

bool Settings::SetInt(std::string_view key, int value) {
    return Store().SetInt(key, value);
}

bool Settings::SetFloat(std::string_view key, float value) {
    return Store().SetFloat(key, value);
}

bool Settings::SetString(std::string_view key, std::string_view value) {
    return Store().SetString(key, value);
}

bool Settings::SetAll(std::initializer_list<SettingsStore::Entry> entries) {
    // Passes a pointer and a count into the list's own array, which lives only until the caller's
    // full expression ends.
    return Store().SetAll({entries.begin(), entries.size()});
}

bool Settings::HasKey(std::string_view key) {
    return Store().HasKey(key);
}

}  // namespace engine

#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform::remoteconfig {
struct FetchResult;
}

namespace game {

// The tuning values that can change without a new build. Fetched once per process (after the
// start-up service check succeeded), activated, and copied key by key into the settings store,
// where the rest of the game reads them. A failed fetch applies what an earlier run activated,
// or the defaults below for keys never activated.
class RemoteConfigController {
public:
    static constexpr double kCacheExpirationSeconds = 1;

    // Starts the fetch-and-apply sequence and returns at once; it ends on the main thread.
    static void FetchData();
    // The fetch's continuation: activates what a successful fetch brought.
    static void FetchCompleted(const platform::remoteconfig::FetchResult& task);
    // Copies every remote key into the settings store, in the table's order.
    static void ApplyValues();

    // The activated value of `key`, or `defaultValue` when it was never activated. A value
    // that is not a number of the kind asked for also gives `defaultValue` (and a log line).
    static std::string GetStringValue(const std::string& key, const std::string& defaultValue);
    static int GetIntValue(const std::string& key, int defaultValue);
    static float GetFloatValue(const std::string& key, float defaultValue);

    // Where this run's sequence stands: "not started", "fetching", "applied (fetched)",
    // "applied (fetch failed: ...)".
    static const std::string& State() { return state_; }
    // The "remoteConfig" section of the headless dump: the state and the values in the store.
    static nlohmann::json Dump();
    static void AddDumpSection();

    // Back to "not started" (tests).
    static void ResetForTest() { state_ = "not started"; }

private:
    static inline std::string state_ = "not started";
};

}  // namespace game

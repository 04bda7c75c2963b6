/*
 * Fetches remote tuning values, activates them and writes them to the settings store. FetchData
 * starts the request, and its callback runs FetchCompleted and then ApplyValues, in that order,
 * because the readers see activated values only. The Read helpers separate an absent key, which
 * yields the default, from an unusable value, which yields none and leaves the store alone. state_
 * records how far the sequence has come, and Dump reports it beside the stored values.
 */
#include "game/services/RemoteConfigController.h"

#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "game/core/Context.h"
#include "game/core/DataManager.h"
#include "game/core/GameData.h"
#include "game/core/StateDump.h"
#include "platform/remoteconfig/RemoteConfigService.h"

namespace game {

namespace rc = platform::remoteconfig;

namespace {

rc::RemoteConfigService& Service() {
    return rc::RemoteConfigService::Current();
}

// A remote value that is there but unusable keeps what the store holds: one line says so.
void LogUnusable(const std::string& key, const std::string& text, const char* wanted) {
    engine::Log::Warning("Remote config: \"" + key + "\" = \"" + text + "\" is not " + wanted +
                         "; the stored value stays");
}

// The activated text of `key`, when the configuration holds it.
std::optional<std::string> Activated(const std::string& key) {
    // The key list is searched first so that a key the configuration lacks comes back as none,
    // which the callers turn into their default.
    for (const std::string& k : Service().Keys())
        if (k == key) {
            if (auto value = Service().GetValue(key)) return value->text;
            return std::nullopt;
        }
    return std::nullopt;
}

// The key's float reading: the default when absent, none when present but not a number.
std::optional<float> ReadFloat(const std::string& key, float defaultValue) {
    auto text = Activated(key);
    if (!text) return defaultValue;
    auto value = rc::ConfigValue{*text}.AsDouble();
    // The range is tested on the double, before narrowing, because converting a value that float
    // cannot represent is undefined. A text of 1e39 is above the limit of about 3.4e38, so it is
    // logged and gives none.
    if (!value || *value > std::numeric_limits<float>::max() ||
        *value < std::numeric_limits<float>::lowest()) {
        LogUnusable(key, *text, "a number");
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

// The key's integer reading, within the 32 bits the store keeps; none when unusable.
std::optional<int> ReadInt(const std::string& key, int defaultValue) {
    auto text = Activated(key);
    if (!text) return defaultValue;
    auto value = rc::ConfigValue{*text}.AsLong();
    // Tested before the cast, which would otherwise change the number: 3000000000 is above
    // 2147483647 and is refused instead of turning into some other int.
    if (!value || *value > std::numeric_limits<int>::max() ||
        *value < std::numeric_limits<int>::min()) {
        LogUnusable(key, *text, "a whole number");
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

// A list key read as text: empty text is unusable.
std::optional<std::string> ReadList(const std::string& key, const std::string& defaultValue) {
    auto text = Activated(key);
    if (!text) return defaultValue;
    if (text->empty()) {
        engine::Log::Warning("Remote config: \"" + key + "\" is empty; the stored value stays");
        return std::nullopt;
    }
    return *text;
}

}  // namespace

void RemoteConfigController::FetchData() {
    engine::Log::Debug("Remote config: fetching");
    // Set before Fetch, so that an answer arriving during the call could not have its final state
    // overwritten by "fetching".
    state_ = "fetching";
    Service().Fetch(kCacheExpirationSeconds, [](const rc::FetchResult& task) {
        FetchCompleted(task);
        ApplyValues();
        engine::Log::Debug("Remote config: values applied");
    });
}

// Success is decided by LastFetchSucceeded, not by task.completed, which only adds a log line.
// After a failure nothing is activated, and the caller still goes on to ApplyValues with the
// values already active.
void RemoteConfigController::FetchCompleted(const rc::FetchResult& task) {
    if (task.completed) engine::Log::Debug("Remote config: fetch completed");
    if (Service().LastFetchSucceeded()) {
        Service().Activate();
        engine::Log::Debug("Remote config: fetched values activated");
        state_ = "applied (fetched)";
    } else {
        engine::Log::Warning("Remote config: fetch failed (" + task.message +
                             "); applying the values activated before");
        state_ = "applied (fetch failed: " + task.message + ")";
    }
}

// An absent key still writes its default over the stored value; only an unusable one skips the
// setter. With TimeShowAds absent the store gets 60, with "abc" it keeps what it had. Each key is
// handled alone, so one bad value does not stop the rest.
void RemoteConfigController::ApplyValues() {
    if (auto v = ReadFloat("TimeShowAds", 60)) DataManager::SetTimeShowAds(*v);
    if (auto v = ReadList("RateIndex", "3:5:7:9:12")) {
        DataManager::SetRateIndex(*v);
        // Takes the list back from the store, after the setter, so Context works from what the
        // store now returns and not from the raw text.
        Context::SetIndexRate(DataManager::RateIndex());
    }
    if (auto v = ReadList("TimeLocalNoti", "24:36:72:120")) DataManager::SetTimeLocalNoti(*v);
    // An empty revive list is no list: the stored one stays.
    if (std::string text = GetStringValue("ConfigContinue", "1:2"); !text.empty()) {
        // The parsed list goes to both the store and GameData::reviveConfig; updating only one
        // would let the two disagree for the rest of the run.
        std::vector<int> list = DataManager::ParseReviveConfig(text);
        DataManager::SetReviveConfig(list);
        GameData::reviveConfig = list;
    }
    if (auto v = ReadInt("TypeBoostAfterRevive", 0)) DataManager::SetTypeBoostAfterRevive(*v);
    if (auto v = ReadFloat("PercentBoostRevive", 0.5f)) DataManager::SetPercentBoostRevive(*v);
    if (auto v = ReadFloat("TimeBonusOpenAdInter", 0)) DataManager::SetTimeBonusOpenAdInter(*v);
    if (auto v = ReadInt("ShowFirstOpenAdInGamePlay", 0))
        DataManager::SetShowFirstOpenAdInGamePlay(*v);
}

std::string RemoteConfigController::GetStringValue(const std::string& key,
                                                   const std::string& defaultValue) {
    // The default replaces only an absent key. Activated but empty text is returned as it is,
    // which is why ApplyValues tests for empty itself.
    return Activated(key).value_or(defaultValue);
}

int RemoteConfigController::GetIntValue(const std::string& key, int defaultValue) {
    // ReadInt already covers the absent key; value_or covers the unusable one. Unlike ApplyValues,
    // a caller here cannot tell the two apart.
    return ReadInt(key, defaultValue).value_or(defaultValue);
}

float RemoteConfigController::GetFloatValue(const std::string& key, float defaultValue) {
    return ReadFloat(key, defaultValue).value_or(defaultValue);
}

nlohmann::json RemoteConfigController::Dump() {
    // The values come from the store, not from the service, so a refused remote value shows up as
    // the setting that stayed in force. The revive list is formatted back into text.
    return {{"state", state_},
            {"servicesInitialized", Context::servicesInitialized},
            {"values",
             {{"TimeShowAds", DataManager::TimeShowAds()},
              {"RateIndex", DataManager::RateIndex()},
              {"TimeLocalNoti", DataManager::TimeLocalNoti()},
              {"ConfigContinue", DataManager::FormatReviveConfig(DataManager::ReviveConfig())},
              {"TypeBoostAfterRevive", DataManager::TypeBoostAfterRevive()},
              {"PercentBoostRevive", DataManager::PercentBoostRevive()},
              {"TimeBonusOpenAdInter", DataManager::TimeBonusOpenAdInter()},
              {"ShowFirstOpenAdInGamePlay", DataManager::ShowFirstOpenAdInGamePlay()}}}};
}

void RemoteConfigController::AddDumpSection() {
    game::AddDumpSection("remoteConfig", [](nlohmann::json& out) { out = Dump(); });
}

}  // namespace game

#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/remoteconfig/RemoteConfigService.h"

namespace platform::remoteconfig {

// The desktop remote configuration: the "remote" copy is a JSON file (an object of key to
// value; numbers and texts alike), read on a worker thread and given up on after a time-out.
// Each answer comes at the first Update after its request, so a recorded run replays the same.
// The activated values are kept in a file of their own, so a run whose fetch fails works on
// what an earlier run activated.
class JsonFileRemoteConfig : public RemoteConfigService {
public:
    struct Settings {
        std::filesystem::path source;     // the remote file
        std::filesystem::path activated;  // where activated values are kept
        double timeoutSeconds = 5;        // a fetch that has not answered by then fails
    };

    explicit JsonFileRemoteConfig(Settings settings);

    // From assets/config/build.json ("remoteConfig": "file" relative to assets/,
    // "fetchTimeoutSeconds"); the environment variable MQ_REMOTE_CONFIG or SetSourceOverride
    // names another file. Activated values live in the user data folder.
    static std::unique_ptr<JsonFileRemoteConfig> FromBuildSettings();
    // A source file that wins over the build settings and the environment (--remote-config).
    static void SetSourceOverride(std::filesystem::path file);
    static constexpr const char* kActivatedFileName = "remote-config.json";

    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void FixDependencies(std::function<void()> done) override;
    void Fetch(double cacheExpirationSeconds,
               std::function<void(const FetchResult&)> done) override;
    bool LastFetchSucceeded() const override { return lastFetchSucceeded_; }
    bool Activate() override;
    std::vector<std::string> Keys() const override;
    std::optional<ConfigValue> GetValue(const std::string& key) const override;

    const Settings& settings() const { return settings_; }

    // Reads a remote or activated document: each member's value as text (numbers in their
    // shortest form, texts as they stand). Empty with `problem` set when it is not an object.
    static std::optional<std::map<std::string, std::string>> ParseValues(const std::string& json,
                                                                         std::string& problem);

private:
    struct Job;
    using Clock = std::chrono::steady_clock;

    // Runs `work` on a worker thread; the action it returns runs on the main thread.
    static void StartWorker(const std::shared_ptr<Job>& job,
                            std::function<std::function<void()>()> work);
    void OnUpdate() override;
    void LoadActivated();
    void SaveActivated() const;

    Settings settings_;
    std::map<std::string, std::string> activated_;
    std::optional<std::map<std::string, std::string>> fetched_;
    bool lastFetchSucceeded_ = false;
    std::vector<std::shared_ptr<Job>> jobs_;
};

}  // namespace platform::remoteconfig

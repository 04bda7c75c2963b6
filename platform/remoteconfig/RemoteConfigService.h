#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform::remoteconfig {

// The answer of the service's start-up check of its dependencies.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus status);

// How a fetch ended. `completed` is false when it never answered (a time-out).
struct FetchResult {
    bool completed = false;
    bool succeeded = false;
    std::string message;  // why it failed; empty on success
};

// One value as the service holds it: text, with the service's numeric readings of it. A reading
// is empty when the text is not a finite number of that kind ("", "abc", "1.5" as an integer).
struct ConfigValue {
    std::string text;
    std::optional<double> AsDouble() const;
    std::optional<int64_t> AsLong() const;
};

// The remote-configuration service with its start-up dependency check. Work runs on the
// service's own threads; every answer is handed back through Update, which the game calls once
// a frame on the main thread, so callbacks touch the game's state only there.
class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    // Checks that the service can run; `done` gets the status.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    // Tries to repair what the check found missing; `done` runs when the attempt is over.
    virtual void FixDependencies(std::function<void()> done) = 0;
    // Fetches the configuration, reusing a copy no older than `cacheExpirationSeconds`.
    virtual void Fetch(double cacheExpirationSeconds,
                       std::function<void(const FetchResult&)> done) = 0;
    // The last fetch brought a configuration that Activate can make current.
    virtual bool LastFetchSucceeded() const = 0;
    // Makes the fetched configuration the activated one (kept for later runs); false when
    // there was nothing new to activate.
    virtual bool Activate() = 0;
    // Keys of the activated configuration.
    virtual std::vector<std::string> Keys() const = 0;
    // A value of the activated configuration; empty for a key it does not hold.
    virtual std::optional<ConfigValue> GetValue(const std::string& key) const = 0;

    // Checks on work in flight, then runs the answers that arrived, in order. Answers posted by
    // those callbacks wait for the next call.
    void Update();

    // The installed service; when none is, the desktop one (JsonFileRemoteConfig) made on first
    // use from the build settings.
    static RemoteConfigService& Current();
    // Replaces it; null goes back to the desktop default.
    static void Install(std::unique_ptr<RemoteConfigService> service);

protected:
    virtual void OnUpdate() {}
    // Queues an answer for the main thread; safe from any thread.
    void Post(std::function<void()> answer);

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace platform::remoteconfig

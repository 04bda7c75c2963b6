/*
 * Plays a remote configuration from fields that a test sets. Requests bump a counter and post
 * their answer to the base class queue, so callbacks run in Update and not inside the request. A
 * fetch only marks data as pending; Activate then copies remote into activated, which Keys and
 * GetValue read.
 */
#include "platform/remoteconfig/FakeRemoteConfig.h"

namespace platform::remoteconfig {

void FakeRemoteConfig::CheckDependencies(std::function<void(DependencyStatus)> done) {
    // Chosen at the time of the call, unlike a fetch's outcome, which is read when its answer
    // runs.
    DependencyStatus status = fixes > 0 ? checkAfterFix : firstCheck;
    ++checks;
    Post([done = std::move(done), status] {
        if (done) done(status);
    });
}

void FakeRemoteConfig::FixDependencies(std::function<void()> done) {
    ++fixes;
    Post([done = std::move(done)] {
        if (done) done();
    });
}

void FakeRemoteConfig::Fetch(double, std::function<void(const FetchResult&)> done) {
    ++fetches;
    // The callback is dropped and the result of any earlier fetch stays in force.
    if (!fetchAnswers) return;
    Post([this, done = std::move(done)] {
        lastFetchSucceeded_ = fetchSucceeds;
        fetchedPending_ = fetchSucceeds;
        if (done) done(FetchResult{true, fetchSucceeds, fetchSucceeds ? "" : "scripted failure"});
    });
}

bool FakeRemoteConfig::Activate() {
    // One successful fetch allows one activation; a second call returns false until another fetch
    // succeeds.
    if (!lastFetchSucceeded_ || !fetchedPending_) return false;
    ++activations;
    activated = remote;
    fetchedPending_ = false;
    return true;
}

std::vector<std::string> FakeRemoteConfig::Keys() const {
    std::vector<std::string> keys;
    for (auto& entry : activated)
        keys.push_back(entry.first);
    return keys;
}

std::optional<ConfigValue> FakeRemoteConfig::GetValue(const std::string& key) const {
    auto it = activated.find(key);
    if (it == activated.end()) return std::nullopt;
    return ConfigValue{it->second};
}

}  // namespace platform::remoteconfig

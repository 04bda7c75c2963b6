#pragma once

#include <map>
#include <string>

#include "platform/remoteconfig/RemoteConfigService.h"

namespace platform::remoteconfig {

// The remote configuration for tests: every outcome set by hand, every answer posted at once
// and delivered by the next Update. `remote` is what a fetch brings, `activated` what an
// earlier run activated.
class FakeRemoteConfig : public RemoteConfigService {
public:
    DependencyStatus firstCheck = DependencyStatus::Available;
    DependencyStatus checkAfterFix = DependencyStatus::Available;
    bool fetchSucceeds = true;
    bool fetchAnswers = true;  // false: the fetch never answers (a hung service)
    std::map<std::string, std::string> remote;
    std::map<std::string, std::string> activated;
    int checks = 0, fixes = 0, fetches = 0, activations = 0;

    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void FixDependencies(std::function<void()> done) override;
    void Fetch(double cacheExpirationSeconds,
               std::function<void(const FetchResult&)> done) override;
    bool LastFetchSucceeded() const override { return lastFetchSucceeded_; }
    bool Activate() override;
    std::vector<std::string> Keys() const override;
    std::optional<ConfigValue> GetValue(const std::string& key) const override;

private:
    bool lastFetchSucceeded_ = false;
    bool fetchedPending_ = false;
};

}  // namespace platform::remoteconfig

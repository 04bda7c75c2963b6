/*
 * Holds the installed service, the queue that brings answers to the main thread, and the numeric
 * readings of a value. Implementations call Post from any thread; Update takes the queued answers
 * and runs them on its caller's thread. Current creates the JSON file service when the slot is
 * empty, and Install replaces whatever is there.
 */
#include "platform/remoteconfig/RemoteConfigService.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "platform/remoteconfig/JsonFileRemoteConfig.h"

namespace platform::remoteconfig {
namespace {
std::unique_ptr<RemoteConfigService>& Installed() {
    static std::unique_ptr<RemoteConfigService> service;
    return service;
}
}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enumeration.
    return "UnavailableOther";
}

std::optional<double> ConfigValue::AsDouble() const {
    if (text.empty()) return std::nullopt;
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtod sets errno on a range error but never clears it, so a stale value would look like a
    // failure.
    errno = 0;
    double value = std::strtod(begin, &end);
    // The whole text must be consumed: "2.5" gives 2.5, "2.5x" stops at the x and gives nothing.
    // "inf" and "nan" do parse, so the finite test rejects them.
    if (end == begin || *end != '\0' || errno == ERANGE || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int64_t> ConfigValue::AsLong() const {
    if (text.empty()) return std::nullopt;
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    long long value = std::strtoll(begin, &end, 10);
    // "1.5" stops at the point and is rejected, not cut to 1; a number beyond the range of long
    // long sets ERANGE.
    if (end == begin || *end != '\0' || errno == ERANGE) return std::nullopt;
    return static_cast<int64_t>(value);
}

void RemoteConfigService::Update() {
    // Comes before the swap, so answers that OnUpdate posts still run in this same call.
    OnUpdate();
    std::vector<std::function<void()>> answers;
    {
        // Held only for the swap. The callbacks run unlocked, because one that starts a new
        // request may call Post, which takes this same mutex.
        std::lock_guard lock(mutex_);
        answers.swap(queue_);
    }
    for (auto& answer : answers)
        answer();
}

void RemoteConfigService::Post(std::function<void()> answer) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(answer));
}

RemoteConfigService& RemoteConfigService::Current() {
    auto& service = Installed();
    if (!service) service = JsonFileRemoteConfig::FromBuildSettings();
    return *service;
}

void RemoteConfigService::Install(std::unique_ptr<RemoteConfigService> service) {
    Installed() = std::move(service);
}

}  // namespace platform::remoteconfig

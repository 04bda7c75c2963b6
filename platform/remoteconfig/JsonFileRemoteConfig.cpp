#include "platform/remoteconfig/JsonFileRemoteConfig.h"

#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/app/Platform.h"
#include "engine/core/Log.h"

namespace platform::remoteconfig {

using nlohmann::json;
namespace fs = std::filesystem;

// Work handed to a worker thread. The worker fills `answer` and sets `done`; the main thread
// waits for it in OnUpdate. Shared, so a worker that outlives its time-out (or the service)
// writes into a job no one reads any more instead of into freed memory.
struct JsonFileRemoteConfig::Job {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::function<void()> answer;     // run on the main thread once done
    std::function<void()> onTimeout;  // run instead when the deadline passes first
    std::optional<Clock::time_point> deadline;
};

namespace {

fs::path& SourceOverride() {
    static fs::path path;
    return path;
}

std::optional<std::string> ReadFile(const fs::path& path, std::string& problem) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = "cannot read " + path.string();
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

JsonFileRemoteConfig::JsonFileRemoteConfig(Settings settings) : settings_(std::move(settings)) {
    LoadActivated();
}

void JsonFileRemoteConfig::SetSourceOverride(fs::path file) {
    SourceOverride() = std::move(file);
}

std::unique_ptr<JsonFileRemoteConfig> JsonFileRemoteConfig::FromBuildSettings() {
    Settings settings;
    settings.source = engine::Platform::Asset("config/remote.json");
    const fs::path buildFile = engine::Platform::Asset("config/build.json");
    std::string problem;
    if (auto text = ReadFile(buildFile, problem)) {
        json build = json::parse(*text, nullptr, false);
        const json* remote =
            build.is_object() && build.contains("remoteConfig") ? &build["remoteConfig"] : nullptr;
        if (remote && remote->is_object()) {
            if (remote->contains("file") && (*remote)["file"].is_string())
                settings.source = engine::Platform::Asset((*remote)["file"].get<std::string>());
            if (remote->contains("fetchTimeoutSeconds") &&
                (*remote)["fetchTimeoutSeconds"].is_number() &&
                (*remote)["fetchTimeoutSeconds"].get<double>() > 0)
                settings.timeoutSeconds = (*remote)["fetchTimeoutSeconds"].get<double>();
        } else {
            engine::Log::Warning("No \"remoteConfig\" in " + buildFile.string() +
                                 "; the remote configuration file is config/remote.json");
        }
    }
    if (const char* env = std::getenv("MQ_REMOTE_CONFIG"); env && *env) settings.source = env;
    if (!SourceOverride().empty()) settings.source = SourceOverride();
    settings.activated = engine::Platform::UserDataFolder() / kActivatedFileName;
    return std::make_unique<JsonFileRemoteConfig>(std::move(settings));
}

std::optional<std::map<std::string, std::string>> JsonFileRemoteConfig::ParseValues(
    const std::string& text, std::string& problem) {
    json document = json::parse(text, nullptr, false);
    if (!document.is_object()) {
        problem = "not a JSON object";
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    for (auto& [key, value] : document.items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return values;
}

// Runs `work` on a worker thread; the action it returns is run on the main thread.
void JsonFileRemoteConfig::StartWorker(const std::shared_ptr<Job>& job,
                                       std::function<std::function<void()>()> work) {
    std::thread([job, work = std::move(work)] {
        std::function<void()> answer = work();
        std::lock_guard lock(job->mutex);
        job->answer = std::move(answer);
        job->done = true;
        job->finished.notify_all();
    }).detach();
}

void JsonFileRemoteConfig::CheckDependencies(std::function<void(DependencyStatus)> done) {
    // The desktop service needs nothing beyond this process; the check still answers from a
    // worker, as a phone's does, so the hand-back path is the same.
    auto job = std::make_shared<Job>();
    jobs_.push_back(job);
    StartWorker(job, [done = std::move(done)]() -> std::function<void()> {
        return [done] {
            if (done) done(DependencyStatus::Available);
        };
    });
}

void JsonFileRemoteConfig::FixDependencies(std::function<void()> done) {
    auto job = std::make_shared<Job>();
    jobs_.push_back(job);
    StartWorker(job, [done = std::move(done)]() -> std::function<void()> {
        return [done] {
            if (done) done();
        };
    });
}

void JsonFileRemoteConfig::Fetch(double, std::function<void(const FetchResult&)> done) {
    // The file is read afresh on every fetch: there is no cache to expire.
    auto job = std::make_shared<Job>();
    job->deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(settings_.timeoutSeconds));
    job->onTimeout = [this, done] {
        lastFetchSucceeded_ = false;
        FetchResult result{false, false,
                           "timed out after " + std::to_string(settings_.timeoutSeconds) + " s"};
        if (done) done(result);
    };
    jobs_.push_back(job);
    StartWorker(job, [this, path = settings_.source, done]() -> std::function<void()> {
        std::string problem;
        std::optional<std::map<std::string, std::string>> values;
        if (auto text = ReadFile(path, problem)) {
            values = ParseValues(*text, problem);
            if (!values) problem = path.string() + ": " + problem;
        }
        // Runs on the main thread, while the service is alive (OnUpdate runs it).
        return [this, values = std::move(values), problem, done] {
            lastFetchSucceeded_ = values.has_value();
            if (values) fetched_ = *values;
            FetchResult result{true, values.has_value(), problem};
            if (done) done(result);
        };
    });
}

void JsonFileRemoteConfig::OnUpdate() {
    // Every request is answered at the first update after it, however the worker's thread was
    // scheduled: a run then plays the same from its recorded input, in a window or headless,
    // on a busy machine or an idle one. The wait is a local file read, and a read that hangs
    // is still given up on at its deadline.
    std::vector<std::function<void()>> ready;
    for (auto& job : jobs_) {
        std::unique_lock lock(job->mutex);
        if (job->deadline)
            job->finished.wait_until(lock, *job->deadline, [&] { return job->done; });
        else
            job->finished.wait(lock, [&] { return job->done; });
        ready.push_back(std::move(job->done ? job->answer : job->onTimeout));
    }
    jobs_.clear();
    for (auto& answer : ready)
        Post(std::move(answer));
}

bool JsonFileRemoteConfig::Activate() {
    if (!lastFetchSucceeded_ || !fetched_) return false;
    activated_ = std::move(*fetched_);
    fetched_.reset();
    SaveActivated();
    return true;
}

std::vector<std::string> JsonFileRemoteConfig::Keys() const {
    std::vector<std::string> keys;
    for (auto& entry : activated_)
        keys.push_back(entry.first);
    return keys;
}

std::optional<ConfigValue> JsonFileRemoteConfig::GetValue(const std::string& key) const {
    auto it = activated_.find(key);
    if (it == activated_.end()) return std::nullopt;
    return ConfigValue{it->second};
}

void JsonFileRemoteConfig::LoadActivated() {
    std::string problem;
    if (!fs::exists(settings_.activated)) return;
    auto text = ReadFile(settings_.activated, problem);
    std::optional<std::map<std::string, std::string>> values;
    if (text) values = ParseValues(*text, problem);
    if (values)
        activated_ = std::move(*values);
    else
        engine::Log::Warning("Activated remote configuration not used (" + problem +
                             "): " + settings_.activated.string());
}

void JsonFileRemoteConfig::SaveActivated() const {
    // Written beside and renamed over, so a killed process leaves the old copy or the new one.
    json document = json::object();
    for (auto& [key, value] : activated_)
        document[key] = value;
    fs::path temporary = settings_.activated;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << document.dump(2) << "\n";
        out.flush();
        if (!out) {
            engine::Log::Error("Cannot keep the activated remote configuration in " +
                               temporary.string());
            return;
        }
    }
    std::error_code error;
    fs::rename(temporary, settings_.activated, error);
    if (error)
        engine::Log::Error("Cannot keep the activated remote configuration in " +
                           settings_.activated.string() + ": " + error.message());
}

}  // namespace platform::remoteconfig

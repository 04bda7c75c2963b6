#pragma once

#include <filesystem>
#include <string>

namespace game_test {

// A folder of the running test's own, "<temp>/<prefix>-<process id>-<test name>": emptied as the
// test starts and removed as it ends, so a run of the game's executable finds nothing of an earlier
// one, nor of the same test running at the same time from another checkout.
class TestRunFolder {
public:
    explicit TestRunFolder(const std::string& prefix);
    ~TestRunFolder();
    TestRunFolder(const TestRunFolder&) = delete;
    TestRunFolder& operator=(const TestRunFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace game_test

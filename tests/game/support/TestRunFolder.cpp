#include "tests/game/support/TestRunFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <system_error>

#include <unistd.h>

namespace game_test {

namespace {

// A parameterized test's name ends in "/<index>", which would make a folder inside a folder.
std::string TestName() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
        if (c == '/') c = '_';
    return name;
}

}  // namespace

TestRunFolder::TestRunFolder(const std::string& prefix)
    : path_(std::filesystem::temp_directory_path() /
            (prefix + "-" + std::to_string(getpid()) + "-" + TestName())) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TestRunFolder::~TestRunFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace game_test

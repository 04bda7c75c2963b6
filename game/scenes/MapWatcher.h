#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {
class World;
}

namespace game {

// Live map reloading for level designers (the driver's --watch). Every frame it looks at the
// file of the level being played; once a change has settled it reads the file, and when the
// map is usable it rebuilds the level from it, carrying on where play was: the start panel
// stays closed if play had begun, and the player keeps its place if that place is still open
// in the new map (otherwise it starts at the map's start). A file that cannot be used logs one
// error line and the old level runs on.
class MapWatcher {
public:
    // Files changed this long ago without changing again are read: an editor's save is written
    // in pieces, and reading mid-save would report a broken map that is about to be whole.
    static constexpr std::chrono::milliseconds kSettle{150};

    // `extraMap` is the driver's --map file, watched when its level is played; every other
    // level is watched in the game's own maps folder.
    explicit MapWatcher(std::filesystem::path extraMap = {});

    // Once per frame, before the frame runs.
    void Poll(engine::World& world);

    // The dump's "watch" section: the file watched, reloads done, files refused, and the
    // level's tiles as built, counted by tile id.
    nlohmann::json Report() const;

private:
    struct Stamp {
        std::filesystem::file_time_type time{};
        std::uintmax_t size = 0;
        bool exists = false;
        bool operator==(const Stamp&) const = default;
    };
    // What to carry into the rebuilt level.
    struct Carry {
        bool playing = false;
        engine::Vec3 position;
        engine::Vec2 size;  // the player's body box; zero when there was none
    };

    std::filesystem::path FileOf(const std::string& mapName) const;
    static Stamp StampOf(const std::filesystem::path& file);
    void Reload(engine::World& world);
    void Restore();

    std::filesystem::path extraMap_;
    std::string mapName_;  // the level the stamps belong to
    std::filesystem::path file_;
    Stamp loaded_;   // the file as the running level was built from it (or last refused)
    Stamp pending_;  // a change seen, waiting to settle
    std::chrono::steady_clock::time_point pendingSince_;
    std::optional<Carry> carry_;  // set between the rebuild and the rebuilt level's first frame
    int reloads_ = 0;
    int refused_ = 0;
};

}  // namespace game

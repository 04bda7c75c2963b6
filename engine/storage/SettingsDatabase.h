#pragma once

#include <filesystem>
#include <string>

struct sqlite3;

namespace engine {

// The SQLite connection behind a settings store: opens the file, proves it is one of ours and
// intact, sets a damaged one aside and starts a fresh one in its place. When the file cannot be
// used at all (a folder in the way, no permission, no space for the fresh file) it falls back to
// an in-memory database so the game keeps running; the log says so.
class SettingsDatabase {
public:
    // Opens or creates `file` (parent folders are created). Never fails: see the class comment.
    static SettingsDatabase Open(const std::filesystem::path& file);
    // A database that lives only as long as this object.
    static SettingsDatabase InMemory();

    SettingsDatabase(SettingsDatabase&& other) noexcept;
    SettingsDatabase& operator=(SettingsDatabase&& other) noexcept;
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;
    ~SettingsDatabase();

    sqlite3* Handle() const { return db_; }
    // True when writes reach the file, false for the in-memory fallback.
    bool Persistent() const { return persistent_; }
    // The file was opened for reading only (it, or its folder, cannot be written): its values
    // are there, and writes can only last for this run.
    bool ReadOnly() const { return readOnly_; }
    // Where a damaged file found at opening was moved to; empty when there was none.
    const std::filesystem::path& DamagedCopy() const { return damagedCopy_; }

private:
    SettingsDatabase(sqlite3* db, bool persistent, bool readOnly = false)
        : db_(db), persistent_(persistent), readOnly_(readOnly) {}

    sqlite3* db_ = nullptr;
    bool persistent_ = false;
    bool readOnly_ = false;
    std::filesystem::path damagedCopy_;
};

// Moves `file` and its companion files (-wal, -shm, -journal) to "<name>.damaged-<UTC time>",
// adding "-2", "-3" ... when that name is taken, so nothing earlier is overwritten. Returns the
// new path of the main file, or an empty path (with the reason in `error`) when it could not.
std::filesystem::path SetAsideDamagedFile(const std::filesystem::path& file, std::string& error);

}  // namespace engine

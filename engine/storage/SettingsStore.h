#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/SettingsDatabase.h"

struct sqlite3_stmt;

namespace engine {

// A persistent key-value store of ints, floats and strings in one SQLite file. Every value keeps
// the type it was written with; reading it as another type gives the default, as does a missing
// key. A Set call returns only once the value is on disk (it survives a killed process and a
// power cut). Not thread-safe: the game uses it from the main thread only.
class SettingsStore {
public:
    // Opens or creates the store at `file` (parent folders are created). A file that is not a
    // usable database is renamed aside ("<name>.damaged-<UTC time>", never overwriting an earlier
    // one) with an error line, and a fresh store starts in its place. When the path cannot be used
    // at all, the store lives in memory for this run (error line; IsPersistent() is false).
    static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& file);
    // A store that is never written to disk; File() is empty.
    static std::unique_ptr<SettingsStore> OpenInMemory();

    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    // Each returns true once the value is saved. On a failed write (disk full, read-only file)
    // it logs an error and returns false; the new value is still what this store reads back for
    // the rest of the run, and it is saved with the next write that succeeds.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    // True when the key holds a value of any type.
    bool HasKey(std::string_view key) const;

    // The path the store was opened at (empty for OpenInMemory).
    const std::filesystem::path& File() const { return file_; }
    // False when writes last only for this run (in-memory or read-only store).
    bool IsPersistent() const { return database_.Persistent(); }
    // Where the damaged file found at opening was kept (this store started afresh); empty when
    // the file was sound. The game tells the player once.
    const std::filesystem::path& DamagedCopy() const { return database_.DamagedCopy(); }

private:
    using Value = std::variant<int, float, std::string>;
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    SettingsStore(SettingsDatabase database, std::filesystem::path file);

    Statement PrepareStatement(const char* sql) const;
    // Fills `value` with what `key` holds; false when it is missing or unreadable.
    bool Lookup(std::string_view key, Value& value) const;
    bool ReadRow(Value& value) const;
    bool Write(std::string_view key, const Value& value);
    // Saves one value; on failure returns false with the reason in `error`.
    bool Save(std::string_view key, const Value& value, std::string& error);
    void RetryUnsaved();

    // Declared first so it closes after the statements are finalised.
    SettingsDatabase database_;
    std::filesystem::path file_;
    Statement select_;
    Statement upsert_;
    // Values whose write failed: read back from here until a later write saves them.
    std::map<std::string, Value, std::less<>> unsaved_;
    mutable bool readErrorReported_ = false;
};

}  // namespace engine

#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <span>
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
    using Value = std::variant<int, float, std::string>;
    // One value of a batch write.
    struct Entry {
        std::string_view key;
        Value value;
    };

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

    // Each returns true once the value is saved. On a failed write (a full disk) it logs an
    // error and returns false; the new value is still what this store reads back for the rest of
    // the run, and it is saved with the next write that succeeds. A read-only store returns false
    // without a line: its opening said once that nothing will be saved.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    // Values that belong together, in one transaction: after a kill or a power cut the file
    // holds all of them or none. True once all are saved; on a failure none is, and all of them
    // are kept for this run and saved together with the next write that succeeds.
    bool SetAll(std::span<const Entry> entries);

    // True when the key holds a value of any type.
    bool HasKey(std::string_view key) const;

    // Writes a copy of the whole store as it is now to `file`, a new SQLite file (one already
    // there is replaced). False, with an error line, when it cannot. A few ms for a game's save.
    bool CopyTo(const std::filesystem::path& file) const;

    // The path the store was opened at (empty for OpenInMemory).
    const std::filesystem::path& File() const { return file_; }
    // False when writes last only for this run (in-memory or read-only store).
    bool IsPersistent() const { return database_.Persistent(); }
    // The file's values were loaded but it cannot be written; the open said so once, and writes
    // last for this run without a line each.
    bool IsReadOnly() const { return database_.ReadOnly(); }
    // Where the damaged file found at opening was kept (this store started afresh); empty when
    // the file was sound. The game tells the player once.
    const std::filesystem::path& DamagedCopy() const { return database_.DamagedCopy(); }

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    SettingsStore(SettingsDatabase database, std::filesystem::path file);

    Statement PrepareStatement(const char* sql) const;
    // Fills `value` with what `key` holds; false when it is missing or unreadable.
    bool Lookup(std::string_view key, Value& value) const;
    bool ReadRow(Value& value) const;
    bool Write(std::span<const Entry> entries);
    // Runs `sql` (a transaction's begin, commit or rollback); on failure the reason is in `error`.
    bool Exec(const char* sql, std::string& error);
    // Saves one value; on failure returns false with the reason in `error`.
    bool Save(std::string_view key, const Value& value, std::string& error);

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

/*
 * Keeps typed values in a SQLite table through two statements that are prepared at construction
 * and reset after each use. A write first puts its entries into a map of unsaved values, then
 * saves that whole map in one transaction and empties it only after the commit. Reads look in the
 * map before the table, so a value whose save failed still reads back. Without an open database
 * both statements are null: reads then come from the map alone and writes stay in it.
 */
#include "engine/storage/SettingsStore.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The type column holds the variant's index + 1: 1 int, 2 float, 3 string.
constexpr int kTypeInt = 1;
constexpr int kTypeFloat = 2;
constexpr int kTypeString = 3;

// Both statements take the key as parameter 1, so BindKey serves either of them.
constexpr const char* kSelect = "SELECT type, value FROM settings WHERE key = ?1";
// ON CONFLICT(key) needs a primary key or unique index on key; without one the statement does not
// prepare.
constexpr const char* kUpsert =
    "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3)"
    " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

// Leaves a statement ready for its next use whatever happened in between.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
    // A select left on its row would keep a read transaction open, and SQLite refuses new bindings
    // on a statement that was stepped but not reset. Clearing the bindings drops the pointers into
    // the caller's text.
    ~ResetOnExit() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* statement_;
};

std::string Quoted(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

// An empty view may carry a null pointer, which SQLite would bind as NULL instead of "".
int BindKey(sqlite3_stmt* statement, std::string_view key) {
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the key must outlive the
    // step. The callers' ResetOnExit clears the binding before their key argument goes. The
    // explicit size lets the view lack a terminating zero.
    return sqlite3_bind_text(statement, 1, key.empty() ? "" : key.data(),
                             static_cast<int>(key.size()), SQLITE_STATIC);
}

int BindValue(sqlite3_stmt* statement, const std::variant<int, float, std::string>& value) {
    if (const int* i = std::get_if<int>(&value)) return sqlite3_bind_int(statement, 3, *i);
    // Widening a float to double is exact, so narrowing it again in ReadRow gives back the number
    // that was saved.
    if (const float* f = std::get_if<float>(&value))
        return sqlite3_bind_double(statement, 3, static_cast<double>(*f));
    // data() of an empty std::string is not null, so it is stored as empty text and not as NULL,
    // which ReadRow rejects for a string.
    const std::string& s = std::get<std::string>(value);
    return sqlite3_bind_text(statement, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
}

}  // namespace

void SettingsStore::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::filesystem::path& file) {
    // The constructor is private, which std::make_unique could not call.
    return std::unique_ptr<SettingsStore>(new SettingsStore(SettingsDatabase::Open(file), file));
}

std::unique_ptr<SettingsStore> SettingsStore::OpenInMemory() {
    return std::unique_ptr<SettingsStore>(new SettingsStore(SettingsDatabase::InMemory(), {}));
}

// PrepareStatement reads database_, so that member must be initialised before the two statements.
// The settings table must exist by then too, or both prepares fail and the statements stay null.
SettingsStore::SettingsStore(SettingsDatabase database, std::filesystem::path file)
    : database_(std::move(database)),
      file_(std::move(file)),
      select_(PrepareStatement(kSelect)),
      upsert_(PrepareStatement(kUpsert)) {}

SettingsStore::~SettingsStore() = default;

SettingsStore::Statement SettingsStore::PrepareStatement(const char* sql) const {
    sqlite3* db = database_.Handle();
    if (!db) return nullptr;
    sqlite3_stmt* statement = nullptr;
    // A failed prepare sets the statement to null, so callers receive an empty Statement and must
    // test it before use.
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
        SQLITE_OK) {
        Log::Error(std::string("Settings store: cannot prepare a statement: ") +
                   sqlite3_errmsg(db));
    }
    return Statement(statement);
}

bool SettingsStore::CopyTo(const std::filesystem::path& file) const {
    std::error_code ignored;
    // VACUUM INTO refuses a target that already has content, so an earlier copy goes first. A
    // missing file is no error here, and a file that cannot be removed makes the vacuum fail
    // below.
    std::filesystem::remove(file, ignored);
    Statement vacuum = PrepareStatement("VACUUM INTO ?1");
    bool done = false;
    if (vacuum) {
        std::string path = file.string();
        done = sqlite3_bind_text(vacuum.get(), 1, path.c_str(), static_cast<int>(path.size()),
                                 SQLITE_TRANSIENT) == SQLITE_OK &&
               sqlite3_step(vacuum.get()) == SQLITE_DONE;
    }
    if (!done)
        Log::Error("Settings store: cannot copy it to " + file.string() + ": " +
                   (database_.Handle() ? sqlite3_errmsg(database_.Handle()) : "not open"));
    return done;
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    Value value;
    if (!Lookup(key, value)) return defaultValue;
    // No conversion between types: after SetFloat("x", 2.0f), GetInt("x", 7) returns 7.
    const int* stored = std::get_if<int>(&value);
    return stored ? *stored : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    Value value;
    if (!Lookup(key, value)) return defaultValue;
    const float* stored = std::get_if<float>(&value);
    return stored ? *stored : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    Value value;
    if (!Lookup(key, value)) return std::string(defaultValue);
    // The pointer is not const so that the string can be moved out of the local copy.
    std::string* stored = std::get_if<std::string>(&value);
    return stored ? std::move(*stored) : std::string(defaultValue);
}

// Uses the same path as the getters, so a row that ReadRow rejects counts as absent.
bool SettingsStore::HasKey(std::string_view key) const {
    Value value;
    return Lookup(key, value);
}

bool SettingsStore::SetInt(std::string_view key, int value) {
    const Entry entry{key, value};
    // Write copies the key and value into unsaved_, so nothing refers to this local entry after
    // the call.
    return Write({&entry, 1});
}

bool SettingsStore::SetFloat(std::string_view key, float value) {
    const Entry entry{key, value};
    return Write({&entry, 1});
}

bool SettingsStore::SetString(std::string_view key, std::string_view value) {
    const Entry entry{key, std::string(value)};
    return Write({&entry, 1});
}

// When a key appears twice, its later value wins. An empty span still runs a transaction, which
// retries whatever unsaved_ holds.
bool SettingsStore::SetAll(std::span<const Entry> entries) {
    return Write(entries);
}

bool SettingsStore::Lookup(std::string_view key, Value& value) const {
    // The table may still hold an older value for this key, so the unsaved one must win.
    if (auto found = unsaved_.find(key); found != unsaved_.end()) {
        value = found->second;
        return true;
    }
    sqlite3_stmt* statement = select_.get();
    if (!statement) return false;
    ResetOnExit reset(statement);
    int rc = BindKey(statement, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    // ReadRow runs before the guard's destructor resets the statement, while the row's columns are
    // still valid.
    if (rc == SQLITE_ROW) return ReadRow(value);
    if (rc != SQLITE_DONE && !readErrorReported_) {
        // Reads can happen every frame; one line is enough to show the store is failing.
        readErrorReported_ = true;
        Log::Error("Settings store: reading " + Quoted(key) + " failed (" +
                   sqlite3_errmsg(database_.Handle()) + "); failing reads give their defaults");
    }
    return false;
}

// A row whose value does not have the storage class its type names was not written by us; it
// reads as missing rather than as a guess.
bool SettingsStore::ReadRow(Value& value) const {
    // Expects select_ to stand on a row, as it does when Lookup calls this.
    sqlite3_stmt* statement = select_.get();
    int type = sqlite3_column_int(statement, 0);
    // Asked before the value is read, because the reported type is undefined once a column
    // accessor has converted the value.
    int storage = sqlite3_column_type(statement, 1);
    if (type == kTypeInt && storage == SQLITE_INTEGER) {
        sqlite3_int64 stored = sqlite3_column_int64(statement, 1);
        // SQLite integers have 64 bits: a stored 3000000000 does not fit a 32-bit int and reads as
        // missing instead of wrapping.
        if (stored < std::numeric_limits<int>::min() || stored > std::numeric_limits<int>::max())
            return false;
        value = static_cast<int>(stored);
        return true;
    }
    // SQLite keeps NaN as NULL.
    if (type == kTypeFloat && (storage == SQLITE_FLOAT || storage == SQLITE_NULL)) {
        value = storage == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                       : static_cast<float>(sqlite3_column_double(statement, 1));
        return true;
    }
    if (type == kTypeString && storage == SQLITE_TEXT) {
        // SQLite returns null for a zero-length value, and a std::string must not be built from
        // null. The byte count keeps zero bytes inside the text.
        const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, 1));
        int size = sqlite3_column_bytes(statement, 1);
        value = std::string(text ? text : "", static_cast<size_t>(size));
        return true;
    }
    return false;
}

bool SettingsStore::Write(std::span<const Entry> entries) {
    // Values that failed before go into the same transaction, so they stay together with the
    // values written beside them back then.
    for (const Entry& entry : entries)
        unsaved_.insert_or_assign(std::string(entry.key), entry.value);
    // Checked after the entries are stored, so a read-only store still reads back what was set in
    // this run.
    if (database_.ReadOnly()) return false;
    std::string error;
    // IMMEDIATE takes the write lock at once, so a locked database fails here and not halfway
    // through the values.
    bool saved = Exec("BEGIN IMMEDIATE", error);
    for (auto entry = unsaved_.begin(); saved && entry != unsaved_.end(); ++entry)
        saved = Save(entry->first, entry->second, error);
    // A commit can fail too, so unsaved_ is emptied only after it succeeds. If SetInt("a", 1)
    // failed earlier, a later SetInt("b", 2) that succeeds saves both.
    if (saved) saved = Exec("COMMIT", error);
    if (saved) {
        unsaved_.clear();
        return true;
    }
    std::string ignored;
    // Autocommit is on when BEGIN failed or SQLite has already rolled back by itself, as it may on
    // a full disk; there is then nothing to roll back. The separate string keeps the first error
    // for the log.
    if (database_.Handle() && !sqlite3_get_autocommit(database_.Handle()))
        Exec("ROLLBACK", ignored);
    std::string keys;
    for (const Entry& entry : entries)
        keys += (keys.empty() ? "" : ", ") + Quoted(entry.key);
    Log::Error("Settings store: could not save " + keys + " (" + error +
               "); the new value lasts only until the game closes unless a later save works");
    return false;
}

bool SettingsStore::Exec(const char* sql, std::string& error) {
    sqlite3* db = database_.Handle();
    if (!db) {
        error = "the store is not open";
        return false;
    }
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    error = sqlite3_errmsg(db);
    return false;
}

bool SettingsStore::Save(std::string_view key, const Value& value, std::string& error) {
    sqlite3_stmt* statement = upsert_.get();
    if (!statement) {
        error = "the store is not open";
        return false;
    }
    ResetOnExit reset(statement);
    int rc = BindKey(statement, key);
    // The index gives the stored type: a string is alternative 2 and is saved as 3, kTypeString.
    // Reordering the variant would change the meaning of rows already on disk.
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(statement, 2, static_cast<int>(value.index()) + 1);
    if (rc == SQLITE_OK) rc = BindValue(statement, value);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE) return true;
    // Copied before the guard resets the statement, while the message still belongs to this
    // failure.
    error = sqlite3_errmsg(database_.Handle());
    return false;
}

}  // namespace engine

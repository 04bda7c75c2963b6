#include "engine/storage/SettingsDatabase.h"

#include <sqlite3.h>

#include <array>
#include <cctype>
#include <chrono>
#include <ctime>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Marks a database as ours in its header, so a foreign SQLite file is never mistaken for one.
constexpr int kApplicationId = 0x4D515354;  // "MQST"
constexpr int kSchemaVersion = 1;

// One transaction, so a process killed half-way leaves an empty file, not a foreign-looking one.
std::string CreateSchemaSql() {
    return "BEGIN IMMEDIATE;"
           "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
           " WITHOUT ROWID;"
           "PRAGMA application_id = " +
           std::to_string(kApplicationId) +
           ";PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";COMMIT;";
}

constexpr std::array<const char*, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

enum class Verdict { Usable, Damaged, Unavailable };

struct Probe {
    Verdict verdict = Verdict::Usable;
    std::string reason;
};

Probe Failure(sqlite3* db, int rc) {
    int primary = rc & 0xff;
    bool damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    return {damaged ? Verdict::Damaged : Verdict::Unavailable, sqlite3_errmsg(db)};
}

// Runs a statement and returns the first column of its first row as text ("" for no row).
std::optional<std::string> QueryText(sqlite3* db, const char* sql, int& rc) {
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return std::nullopt;
    std::string text;
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        const unsigned char* value = sqlite3_column_text(stmt, 0);
        if (value) text = reinterpret_cast<const char*>(value);
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_OK) return std::nullopt;
    return text;
}

// True when the only table is ours with the columns we write.
bool HasOurSchema(sqlite3* db) {
    int rc = SQLITE_OK;
    auto appId = QueryText(db, "PRAGMA application_id", rc);
    auto version = QueryText(db, "PRAGMA user_version", rc);
    auto columns = QueryText(
        db,
        "SELECT group_concat(name, ',') FROM (SELECT name FROM pragma_table_info('settings')"
        " ORDER BY cid)",
        rc);
    auto tables = QueryText(db, "SELECT count(*) FROM sqlite_master", rc);
    return appId == std::to_string(kApplicationId) && version == std::to_string(kSchemaVersion) &&
           columns == "key,type,value" && tables == "1";
}

// Reads the file far enough to tell an intact store of ours from anything else, without
// writing to it: a foreign or damaged file must reach its new name unchanged.
Probe Inspect(sqlite3* db, bool& empty) {
    int rc = SQLITE_OK;
    auto tables = QueryText(db, "SELECT count(*) FROM sqlite_master", rc);
    if (!tables) return Failure(db, rc);
    auto check = QueryText(db, "PRAGMA quick_check", rc);
    if (!check) return Failure(db, rc);
    if (*check != "ok") return {Verdict::Damaged, "integrity check failed: " + *check};
    empty = *tables == "0";
    if (!empty && !HasOurSchema(db)) return {Verdict::Damaged, "it holds something else"};
    return {};
}

// Write-ahead logging with a full sync makes every acknowledged write survive a killed process
// and a power cut, at about 0.2 ms a write; settings change on events, not every frame.
Probe Prepare(sqlite3* db, bool empty) {
    int rc = SQLITE_OK;
    auto mode = QueryText(db, "PRAGMA journal_mode = WAL", rc);
    if (!mode) return Failure(db, rc);
    if (*mode != "wal")
        Log::Warning("Settings store: write-ahead log unavailable, using journal mode " + *mode);
    rc = sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Failure(db, rc);
    if (empty) {
        rc = sqlite3_exec(db, CreateSchemaSql().c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return Failure(db, rc);
    }
    return {};
}

sqlite3* OpenConnection(const fs::path& file, int& rc) {
    sqlite3* db = nullptr;
    rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (db) {
        sqlite3_extended_result_codes(db, 1);
        // Another copy of the game on the same file waits briefly instead of failing at once.
        sqlite3_busy_timeout(db, 2000);
    }
    return db;
}

void KeepLogOnClose(sqlite3* db, bool keep) {
    int flag = keep ? 1 : 0;
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, flag, nullptr);
    sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &flag);
}

// SQLite takes a file too short for its header for an empty database and would write over it,
// so anything that does not start as a database does is refused before SQLite sees it.
bool StartsLikeADatabase(const fs::path& file) {
    static constexpr std::string_view kMagic{"SQLite format 3\0", 16};
    std::ifstream in(file, std::ios::binary);
    if (!in) return true;  // unreadable: SQLite gives the clearer reason
    std::array<char, 16> start{};
    in.read(start.data(), start.size());
    std::string_view read(start.data(), static_cast<size_t>(in.gcount()));
    return read.empty() || read == kMagic;
}

// One attempt at `file`: returns the usable connection, or null with the verdict in `probe`.
sqlite3* TryOpen(const fs::path& file, Probe& probe) {
    if (!StartsLikeADatabase(file)) {
        probe = {Verdict::Damaged, "file is not a database"};
        return nullptr;
    }
    int rc = SQLITE_OK;
    sqlite3* db = OpenConnection(file, rc);
    if (rc != SQLITE_OK) {
        probe = Failure(db, rc);
        sqlite3_close(db);
        return nullptr;
    }
    // Until the file has passed, closing must neither fold a leftover write-ahead log into it
    // nor delete that log: both belong with the file if it is set aside.
    KeepLogOnClose(db, true);
    bool empty = false;
    probe = Inspect(db, empty);
    if (probe.verdict == Verdict::Usable) probe = Prepare(db, empty);
    if (probe.verdict != Verdict::Usable) {
        sqlite3_close(db);
        return nullptr;
    }
    KeepLogOnClose(db, false);
    return db;
}

// The path as the file name of an SQLite URI.
std::string UriPath(const fs::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : fs::absolute(file).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// A store in a folder the game may not write (a locked card, a backup restored read-only) is
// read without writing anything. WAL mode needs its lock files beside the database; with no
// write-ahead log there nothing can be missed, so SQLite is told the file cannot change and
// needs none.
sqlite3* TryOpenReadOnly(const fs::path& file, Probe& probe) {
    fs::path wal = file;
    wal += "-wal";
    std::error_code ec;
    const bool hasLog = fs::exists(wal, ec) && fs::file_size(wal, ec) > 0;
    const std::string uri =
        "file:" + UriPath(file) + (hasLog ? "?mode=ro" : "?mode=ro&immutable=1");
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    bool empty = false;
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        probe = Inspect(db, empty);
    } else {
        probe = Failure(db, rc);
    }
    if (probe.verdict != Verdict::Usable || empty) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

std::string Describe(const fs::path& file) {
    return "\"" + file.string() + "\"";
}

// Checks what can be checked before SQLite touches the path.
std::optional<std::string> PathProblem(const fs::path& file) {
    std::error_code ec;
    fs::file_status status = fs::status(file, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) return "it is not a regular file";
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), ec);
        if (ec) return "cannot create its folder (" + ec.message() + ")";
    }
    return std::nullopt;
}

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

bool NameTaken(const fs::path& candidate) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(candidate, ec))) return true;
    for (const char* suffix : kCompanionSuffixes) {
        fs::path companion = candidate;
        companion += suffix;
        if (fs::exists(fs::symlink_status(companion, ec))) return true;
    }
    return false;
}

fs::path FreeAsideName(const fs::path& file) {
    fs::path base = file;
    base += ".damaged-" + UtcStamp();
    fs::path candidate = base;
    for (int n = 2; NameTaken(candidate); ++n) {
        candidate = base;
        candidate += "-" + std::to_string(n);
    }
    return candidate;
}

}  // namespace

fs::path SetAsideDamagedFile(const fs::path& file, std::string& error) {
    fs::path aside = FreeAsideName(file);
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    // The log files belong to the damaged file; left behind, a fresh store would replay them.
    for (const char* suffix : kCompanionSuffixes) {
        fs::path from = file;
        from += suffix;
        if (!fs::exists(fs::symlink_status(from, ec))) continue;
        fs::path to = aside;
        to += suffix;
        fs::rename(from, to, ec);
        if (ec) {
            error = "moved the file but not " + from.string() + " (" + ec.message() + ")";
            return {};
        }
    }
    return aside;
}

SettingsDatabase SettingsDatabase::InMemory() {
    int rc = SQLITE_OK;
    sqlite3* db = OpenConnection(":memory:", rc);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, CreateSchemaSql().c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Log::Error(std::string("Settings store: cannot create one in memory: ") +
                   sqlite3_errstr(rc));
        sqlite3_close(db);
        db = nullptr;
    }
    return SettingsDatabase(db, false);
}

SettingsDatabase SettingsDatabase::Open(const fs::path& file) {
    const std::string fallback = "; settings will last only until the game closes";
    if (auto problem = PathProblem(file)) {
        Log::Error("Settings store: cannot use " + Describe(file) + ": " + *problem + fallback);
        return InMemory();
    }
    Probe probe;
    sqlite3* db = TryOpen(file, probe);
    fs::path aside;
    if (!db && probe.verdict == Verdict::Damaged) {
        std::string error;
        aside = SetAsideDamagedFile(file, error);
        if (aside.empty()) {
            Log::Error("Settings store: " + Describe(file) + " is not a usable settings store (" +
                       probe.reason + ") and could not be moved aside (" + error + ")" + fallback);
            return InMemory();
        }
        Log::Error("Settings store: " + Describe(file) + " is not a usable settings store (" +
                   probe.reason + "); moved it to " + Describe(aside) + " and started afresh");
        db = TryOpen(file, probe);
    }
    const std::string readOnly = " is read-only; your progress is loaded but will not be saved";
    if (!db && probe.verdict == Verdict::Unavailable && fs::is_regular_file(file)) {
        Probe writable = probe;
        if ((db = TryOpenReadOnly(file, probe))) {
            Log::Error("Settings store: " + Describe(file) + readOnly + " (" + writable.reason +
                       ")");
            return SettingsDatabase(db, false, true);
        }
    }
    if (!db) {
        Log::Error("Settings store: cannot open " + Describe(file) + ": " + probe.reason +
                   fallback);
        return InMemory();
    }
    if (sqlite3_db_readonly(db, "main") == 1) {
        Log::Error("Settings store: " + Describe(file) + readOnly);
        return SettingsDatabase(db, false, true);
    }
    SettingsDatabase opened(db, true);
    opened.damagedCopy_ = std::move(aside);
    return opened;
}

SettingsDatabase::SettingsDatabase(SettingsDatabase&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)),
      persistent_(other.persistent_),
      readOnly_(other.readOnly_),
      damagedCopy_(std::move(other.damagedCopy_)) {}

SettingsDatabase& SettingsDatabase::operator=(SettingsDatabase&& other) noexcept {
    if (this != &other) {
        sqlite3_close(db_);
        db_ = std::exchange(other.db_, nullptr);
        persistent_ = other.persistent_;
        readOnly_ = other.readOnly_;
        damagedCopy_ = std::move(other.damagedCopy_);
    }
    return *this;
}

SettingsDatabase::~SettingsDatabase() {
    sqlite3_close(db_);
}

}  // namespace engine

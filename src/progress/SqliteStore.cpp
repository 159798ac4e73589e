#include "progress/SqliteStore.h"

#include <sqlite3.h>

#include <climits>
#include <cstdint>
#include <ctime>
#include <ostream>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Format.h"

namespace wm {

namespace {

constexpr int kSchemaVersion = 1;
constexpr int kApplicationId = 0x576D5067; // 'WmPg'

// Kind numbers of the `kind` column: the index of the alternative in StoredValue.
constexpr int kKindInt = 0;
constexpr int kKindFloat = 1;
constexpr int kKindText = 2;
static_assert(std::is_same_v<std::variant_alternative_t<kKindInt, StoredValue>, int>);
static_assert(std::is_same_v<std::variant_alternative_t<kKindFloat, StoredValue>, float>);
static_assert(std::is_same_v<std::variant_alternative_t<kKindText, StoredValue>, std::string>);

constexpr const char* kCreateSchema =
    "CREATE TABLE progress("
    "key TEXT PRIMARY KEY NOT NULL, "
    "kind INTEGER NOT NULL, "
    "value NOT NULL) WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM progress";
constexpr const char* kUpsert =
    "INSERT INTO progress(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDeleteAll = "DELETE FROM progress";

// Owns one prepared statement while the database is being opened and checked.
class Statement {
public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt_); }

    int prepare(sqlite3* db, const char* sql, unsigned flags = 0) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        return sqlite3_prepare_v3(db, sql, -1, flags, &stmt_, nullptr);
    }
    sqlite3_stmt* get() const noexcept { return stmt_; }
    sqlite3_stmt* release() noexcept { return std::exchange(stmt_, nullptr); }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Errors that say "this file is not a usable progress database": move it aside.
// Everything else (cannot open, locked, I/O error, disk full, no memory) says
// nothing about the file, which is then left alone.
bool meansBadFile(int rc) noexcept {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

std::string describe(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    if (db != nullptr) {
        const char* detail = sqlite3_errmsg(db);
        if (detail != nullptr && text != detail) {
            text += ": ";
            text += detail;
        }
    }
    return text;
}

// Runs a statement that returns at most one row and reads its first column as an
// integer. Returns the SQLite result code.
int queryInt(sqlite3* db, const char* sql, std::int64_t& out) {
    Statement stmt;
    int rc = stmt.prepare(db, sql);
    if (rc != SQLITE_OK) {
        return rc;
    }
    rc = sqlite3_step(stmt.get());
    if (rc == SQLITE_ROW) {
        out = sqlite3_column_int64(stmt.get(), 0);
        return SQLITE_OK;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Adds the key and value of one row of the progress table to `rows`; when the row is
// not one we write, adds nothing and says what is wrong with it.
std::string readRow(sqlite3_stmt* row, std::vector<std::pair<std::string, StoredValue>>& rows) {
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
        return "a key that is not text";
    }
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)),
                    static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) {
        return "a kind that is not an integer under key \"" + key + "\"";
    }
    const std::int64_t kind = sqlite3_column_int64(row, 1);
    const int type = sqlite3_column_type(row, 2);
    if (kind == kKindInt && type == SQLITE_INTEGER) {
        const std::int64_t value = sqlite3_column_int64(row, 2);
        if (value < INT_MIN || value > INT_MAX) {
            return "integer out of range under key \"" + key + "\"";
        }
        rows.emplace_back(std::move(key), StoredValue(std::in_place_type<int>, static_cast<int>(value)));
    } else if (kind == kKindFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        rows.emplace_back(std::move(key),
                          StoredValue(std::in_place_type<float>, static_cast<float>(sqlite3_column_double(row, 2))));
    } else if (kind == kKindText && type == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
        rows.emplace_back(std::move(key), StoredValue(std::in_place_type<std::string>, text,
                                                      static_cast<std::size_t>(sqlite3_column_bytes(row, 2))));
    } else {
        return "kind " + std::to_string(kind) + " with a value of SQLite type " + std::to_string(type) +
               " under key \"" + key + "\"";
    }
    return {};
}

// Local date and time now as YYYYMMDD-HHMMSS.
std::string localStampForFileName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &now);
#else
    tzset();
    localtime_r(&now, &local);
#endif
    char text[32];
    const std::size_t n = std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return std::string(text, n);
}

std::filesystem::path withSuffix(const std::filesystem::path& p, const std::string& suffix) {
    std::filesystem::path result = p;
    result += suffix;
    return result;
}

} // namespace

std::unique_ptr<SqliteStore> SqliteStore::open(const std::filesystem::path& folder, std::ostream& diagnostics) {
    std::unique_ptr<SqliteStore> store(new SqliteStore(folder / kFileName, diagnostics));
    store->start();
    return store;
}

SqliteStore::SqliteStore(std::filesystem::path path, std::ostream& diagnostics)
    : path_(std::move(path)), diagnostics_(diagnostics) {}

SqliteStore::~SqliteStore() {
    try {
        flush();
    } catch (...) {
        // A destructor must not throw; the values are lost only if memory ran out.
    }
    closeDatabase();
}

void SqliteStore::start() {
    std::error_code ec;
    std::filesystem::create_directories(path_.parent_path(), ec);
    if (ec) {
        diagnostics_ << "wildmane: cannot create the data folder " << path_.parent_path() << " (" << ec.message()
                     << "); progress of this session will not be saved" << std::endl;
        return;
    }

    OpenResult result = openDatabase();
    if (result.status == OpenStatus::Corrupt) {
        if (!moveAside(result.reason)) {
            return;
        }
        result = openDatabase();
    }
    if (!result.ok()) {
        diagnostics_ << "wildmane: cannot open saved progress " << path_ << " (" << result.reason
                     << "); progress of this session will not be saved" << std::endl;
    }
}

// Opening runs its steps in order and stops at the first that fails; the rows reach
// the map only once the whole file has been read and checked.
SqliteStore::OpenResult SqliteStore::openDatabase() {
    closeDatabase();
    Rows rows;
    OpenResult result = openFile();
    if (result.ok()) result = makeDurable();
    if (result.ok()) result = checkIntegrity();
    if (result.ok()) result = checkItIsOurs();
    if (result.ok()) result = readRows(rows);
    if (result.ok()) result = prepareStatements();
    if (!result.ok()) {
        closeDatabase();
        return result;
    }
    keepLogOnClose(false);
    for (auto& [key, value] : rows) {
        restore(std::move(key), std::move(value));
    }
    return result;
}

// Reasons quote the file (its keys, the names in its schema, SQLite's messages about
// them), so they reach the diagnostics with their control characters escaped.
SqliteStore::OpenResult SqliteStore::failure(int rc, std::string reason) {
    return {meansBadFile(rc) ? OpenStatus::Corrupt : OpenStatus::Unavailable, escapeControls(reason)};
}

SqliteStore::OpenResult SqliteStore::failure(int rc) const { return failure(rc, describe(db_, rc)); }

SqliteStore::OpenResult SqliteStore::badFile(std::string reason) {
    return {OpenStatus::Corrupt, escapeControls(reason)};
}

SqliteStore::OpenResult SqliteStore::openFile() {
    const std::string file = path_.string();
    if (int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        rc != SQLITE_OK) {
        return failure(rc);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 250);
    // While the file is being checked, closing the connection must leave its log
    // alone (SQLite would otherwise delete it), so that a file found broken can be
    // moved aside together with its log. Switched back once the file is accepted.
    keepLogOnClose(true);
    return {};
}

void SqliteStore::keepLogOnClose(bool keep) noexcept {
    int persistWal = keep ? 1 : 0;
    sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &persistWal);
}

// WAL: a commit appends to the log; a crash at any point leaves the old or the new
// state. FULL syncs the log on every commit, so a flush is durable. If the file system
// cannot do WAL, SQLite stays with its rollback journal, which is atomic too. This is
// also the first read of the file, so a file that is not a database fails here.
SqliteStore::OpenResult SqliteStore::makeDurable() {
    for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"}) {
        if (int rc = execute(db_, pragma); rc != SQLITE_OK) {
            return failure(rc);
        }
    }
    return {};
}

SqliteStore::OpenResult SqliteStore::checkIntegrity() {
    Statement check;
    if (int rc = check.prepare(db_, "PRAGMA quick_check"); rc != SQLITE_OK) {
        return failure(rc);
    }
    if (int rc = sqlite3_step(check.get()); rc != SQLITE_ROW) {
        return failure(rc);
    }
    const unsigned char* verdict = sqlite3_column_text(check.get(), 0);
    const std::string text = verdict ? reinterpret_cast<const char*>(verdict) : "";
    if (text != "ok") {
        return badFile("integrity check failed: " + text);
    }
    return {};
}

// An empty database is a new one and gets our schema; any other must carry our
// application id and schema version.
SqliteStore::OpenResult SqliteStore::checkItIsOurs() {
    std::int64_t objects = 0;
    std::int64_t version = 0;
    std::int64_t applicationId = 0;
    if (int rc = queryInt(db_, "SELECT count(*) FROM sqlite_master", objects); rc != SQLITE_OK) {
        return failure(rc);
    }
    if (int rc = queryInt(db_, "PRAGMA user_version", version); rc != SQLITE_OK) {
        return failure(rc);
    }
    if (int rc = queryInt(db_, "PRAGMA application_id", applicationId); rc != SQLITE_OK) {
        return failure(rc);
    }
    if (objects == 0 && version == 0 && applicationId == 0) {
        return createSchema();
    }
    if (applicationId != kApplicationId || version != kSchemaVersion) {
        return badFile("not a Wildmane progress database (application id " + std::to_string(applicationId) +
                       ", schema version " + std::to_string(version) + ")");
    }
    return {};
}

// The table and the marks of ours, in one transaction.
SqliteStore::OpenResult SqliteStore::createSchema() {
    const std::string create = std::string("BEGIN IMMEDIATE; ") + kCreateSchema +
                               "; PRAGMA user_version = " + std::to_string(kSchemaVersion) +
                               "; PRAGMA application_id = " + std::to_string(kApplicationId) + "; COMMIT";
    if (int rc = execute(db_, create.c_str()); rc != SQLITE_OK) {
        return failure(rc, "cannot create the table: " + describe(db_, rc));
    }
    return {};
}

SqliteStore::OpenResult SqliteStore::readRows(Rows& rows) {
    Statement select;
    int rc = select.prepare(db_, kSelectAll);
    if (rc != SQLITE_OK) {
        // The file reads fine but lacks our table or columns.
        if ((rc & 0xff) == SQLITE_ERROR) {
            return badFile("wrong schema: " + describe(db_, rc));
        }
        return failure(rc);
    }
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        if (std::string wrong = readRow(select.get(), rows); !wrong.empty()) {
            return badFile("wrong schema: " + wrong);
        }
    }
    if (rc != SQLITE_DONE) {
        return failure(rc);
    }
    return {};
}

// The statements of flush, prepared once for the life of the store.
SqliteStore::OpenResult SqliteStore::prepareStatements() {
    const struct {
        sqlite3_stmt** target;
        const char* sql;
    } statements[] = {
        {&begin_, "BEGIN IMMEDIATE"}, {&commit_, "COMMIT"},      {&rollback_, "ROLLBACK"},
        {&upsert_, kUpsert},          {&deleteAll_, kDeleteAll},
    };
    for (const auto& s : statements) {
        Statement stmt;
        if (int rc = stmt.prepare(db_, s.sql, SQLITE_PREPARE_PERSISTENT); rc != SQLITE_OK) {
            return failure(rc);
        }
        *s.target = stmt.release();
    }
    return {};
}

void SqliteStore::closeDatabase() noexcept {
    for (sqlite3_stmt** stmt : {&begin_, &commit_, &rollback_, &upsert_, &deleteAll_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db_ != nullptr) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

bool SqliteStore::moveAside(const std::string& reason) {
    closeDatabase();

    namespace fs = std::filesystem;
    const std::string base = ".corrupt-" + localStampForFileName();
    fs::path aside = withSuffix(path_, base);
    std::error_code ec;
    for (int counter = 2; fs::exists(aside, ec) || fs::exists(withSuffix(aside, "-wal"), ec); ++counter) {
        aside = withSuffix(path_, base + "-" + std::to_string(counter));
    }

    fs::rename(path_, aside, ec);
    if (ec) {
        diagnostics_ << "wildmane: saved progress " << path_ << " cannot be read (" << reason
                     << ") and cannot be moved aside (" << ec.message()
                     << "); progress of this session will not be saved" << std::endl;
        return false;
    }
    // The journal files belong to the broken file: keep the log next to it (under
    // the name SQLite would look for) so that the copy stays complete, and drop the
    // shared-memory index, which SQLite rebuilds.
    for (const char* journal : {"-wal", "-journal"}) {
        const fs::path from = withSuffix(path_, journal);
        if (fs::exists(from, ec)) {
            fs::rename(from, withSuffix(aside, journal), ec);
            if (ec) {
                fs::remove(from, ec);
            }
        }
    }
    fs::remove(withSuffix(path_, "-shm"), ec);

    movedAside_ = aside;
    diagnostics_ << "wildmane: saved progress " << path_ << " could not be read (" << reason << "); moved it to "
                 << aside << " and starting with default progress" << std::endl;
    return true;
}

void SqliteStore::flush() {
    if (!hasUnsavedChanges()) {
        return;
    }
    if (db_ == nullptr) {
        // Reported once when opening failed; the values stay in memory.
        return;
    }
    std::string error;
    if (writeDirty(error)) {
        if (!lastError_.empty()) {
            diagnostics_ << "wildmane: saved progress to " << path_ << " again" << std::endl;
            lastError_.clear();
        }
        markAllClean();
        ++committedFlushes_;
    } else {
        reportFlushError(error);
    }
}

bool SqliteStore::writeDirty(std::string& error) {
    if (!runOnce(begin_, error)) {
        return false;
    }
    bool ok = !clearPending() || runOnce(deleteAll_, error);
    if (ok) {
        ok = upsertDirty(error);
    }
    if (ok) {
        ok = runOnce(commit_, error);
    }
    if (!ok && sqlite3_get_autocommit(db_) == 0) {
        sqlite3_step(rollback_);
        sqlite3_reset(rollback_);
    }
    return ok;
}

bool SqliteStore::upsertDirty(std::string& error) {
    bool ok = true;
    forEachDirty([&](const std::string& key, const StoredValue& value) {
        if (!ok) {
            return;
        }
        // The texts live in the map, untouched until the transaction ends.
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 2, static_cast<int>(value.index()));
        if (const int* i = std::get_if<int>(&value)) {
            sqlite3_bind_int(upsert_, 3, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            sqlite3_bind_double(upsert_, 3, static_cast<double>(*f));
        } else {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_text(upsert_, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        ok = runOnce(upsert_, error);
    });
    sqlite3_clear_bindings(upsert_);
    return ok;
}

bool SqliteStore::runOnce(sqlite3_stmt* statement, std::string& error) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE) {
        error = describe(db_, rc);
        return false;
    }
    return true;
}

void SqliteStore::reportFlushError(const std::string& error) {
    const std::string text = error.empty() ? std::string("unknown error") : error;
    if (text != lastError_) {
        diagnostics_ << "wildmane: cannot save progress to " << path_ << " (" << escapeControls(text) << "); keeping "
                     << dirtyCount() << (dirtyCount() == 1 ? " unsaved value" : " unsaved values")
                     << " in memory and retrying" << std::endl;
    }
    lastError_ = text;
}

void SqliteStore::maybeFlush(double nowSeconds) {
    if (!hasUnsavedChanges() || db_ == nullptr) {
        unsavedSince_.reset();
        return;
    }
    if (!unsavedSince_ || nowSeconds < *unsavedSince_) {
        unsavedSince_ = nowSeconds; // first seen dirty (or the clock went back)
    }
    if (nowSeconds - *unsavedSince_ >= flushInterval_) {
        flush();
        // After a failure the changes are still unsaved: retry one interval later.
        unsavedSince_.reset();
        if (hasUnsavedChanges()) {
            unsavedSince_ = nowSeconds;
        }
    }
}

} // namespace wm

/*
 * Keeps typed values in a single SQLite table, prefs, through five prepared statements that live
 * as long as the connection. The open methods share Setup, which checks the pages, then the
 * layout, and only then configures the database and prepares the statements. Reads turn a row back
 * into a variant after checking that its type code and storage agree. Writes commit singly unless
 * batchDepth_ is above zero, when they join the transaction begun by the outermost BeginBatch. A
 * failure inside a batch rolls it back and sets batchFailed_, which blocks further writes until
 * the outermost EndBatch. Close returns the object to its initial closed state, so one store can
 * be opened again after a failure.
 */
#include "engine/prefs/internal/PrefsStore.h"

#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Codes of the type column; stored in files, so they never change.
constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeString = 2;

// Longest wait for a lock held by another connection before SQLITE_BUSY comes back; a call can
// block the caller for about this long.
constexpr int kBusyTimeoutMs = 1000;

// Leaves a cached statement ready for its next use, whatever path the caller leaves by.
class StatementUse {
  public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    // A SELECT left on its row would keep its read transaction open, so the reset is needed even
    // after a successful read. Clearing the bindings drops the pointers BindText left to the
    // caller's strings.
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

  private:
    sqlite3_stmt* statement_;
};

// Only a file SQLite cannot read as a database, or whose pages are corrupt, is damaged. A full disk, an I/O
// error, a lock or a missing permission says nothing about the content: such a file may hold sound data.
PrefsStore::Failure Classify(int code) {
    // Extended codes keep the primary code in the low byte. For example 267 (SQLITE_CORRUPT_VTAB)
    // masks to 11, SQLITE_CORRUPT, and 266 (SQLITE_IOERR_READ) to 10, SQLITE_IOERR, which counts
    // as unavailable.
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return PrefsStore::Failure::Damaged;
        default:
            return PrefsStore::Failure::Unavailable;
    }
}

// The system's reason for the last failure of `db`, which tells a full disk from a missing permission.
std::string SystemError(sqlite3* db) {
    const int error = db != nullptr ? sqlite3_system_errno(db) : 0;
    return error != 0 ? fmt::format(" ({})", std::strerror(error)) : std::string();
}

std::string Describe(sqlite3* db) {
    return sqlite3_errmsg(db) + SystemError(db);
}

// SQLITE_STATIC makes no copy, so the text must stay alive and unchanged until the statement is
// reset. Callers meet this by declaring a StatementUse in the same function that receives the
// string. The explicit length keeps embedded zero bytes.
bool BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) ==
           SQLITE_OK;
}

std::string Text(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text != nullptr ? text : "";
}

// Runs one fixed statement, handing each row to onRow; SQLITE_OK when every row was read.
int Query(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& onRow) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code != SQLITE_OK) return code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW)
        onRow(statement);
    // The step's result is already in code, so finalizing does not lose the reason the loop ended.
    sqlite3_finalize(statement);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

}  // namespace

PrefsStore::~PrefsStore() {
    Close();
}

PrefsStore::Failure PrefsStore::OpenFile(const std::filesystem::path& file, std::string& reason) {
    Close();
    if (file.empty()) {
        reason = "no file name was given";
        return Failure::Unavailable;
    }
    std::error_code error;
    // Rejects a folder or device under this name. A missing file passes, since SQLite creates it
    // below.
    if (std::filesystem::exists(file, error) && !std::filesystem::is_regular_file(file, error)) {
        reason = "it is not a regular file";
        return Failure::Unavailable;
    }
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), error);
        if (error) {
            reason = fmt::format("its folder could not be created ({})", error.message());
            return Failure::Unavailable;
        }
    }
    const int code =
        sqlite3_open_v2(file.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // A failed open usually still hands back a connection that holds the message and must be
    // closed. So the reason is read first, then Close releases it, and the saved code is
    // classified.
    if (code != SQLITE_OK) {
        reason = db_ != nullptr ? Describe(db_) : sqlite3_errstr(code);
        Close();
        return Classify(code);
    }
    // SQLite quietly falls back to read-only access when it may not write the file, so a
    // successful open does not prove that writes will work.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        reason = "the file is read-only; make it writable";
        Close();
        return Failure::Unavailable;
    }
    // Set before Setup, because Configure asks for write-ahead logging only when a file name is
    // present. Close clears it again if Setup fails.
    file_ = file;
    commits_ = 0;
    // Text that is not a number reads as 0, which turns the kill off.
    if (const char* killAt = std::getenv(kKillAtCommitVariable)) killAtCommit_ = std::atoll(killAt);
    const Failure failure = Setup(reason);
    if (failure != Failure::None) Close();
    return failure;
}

// file_ stays empty after Close, and that alone marks the store as in memory: no write-ahead log
// is requested and commits are not counted.
bool PrefsStore::OpenMemory(std::string& reason) {
    Close();
    const int code = sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        reason = db_ != nullptr ? Describe(db_) : sqlite3_errstr(code);
        Close();
        return false;
    }
    if (Setup(reason) != Failure::None) {
        Close();
        return false;
    }
    return true;
}

bool PrefsStore::OpenMemoryCopy(const std::filesystem::path& file, std::string& reason) {
    Close();
    std::error_code error;
    // SQLite would open a zero-length file as a valid empty database, so it is turned away here
    // and not passed off as a copy of saved values.
    if (!std::filesystem::is_regular_file(file, error) || std::filesystem::file_size(file, error) == 0) {
        reason = "it holds nothing yet";
        return false;
    }
    sqlite3* source = nullptr;
    // Exclusive locking keeps the log's index in this process's memory, so reading needs no shared-memory
    // file to grow; nothing is checkpointed on close and query_only refuses every write.
    int code = sqlite3_open_v2(file.string().c_str(), &source, SQLITE_OPEN_READWRITE, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_db_config(source, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        code = sqlite3_exec(source, "PRAGMA locking_mode=EXCLUSIVE; PRAGMA query_only=1", nullptr, nullptr,
                            nullptr);
    }
    if (code == SQLITE_OK)
        code = sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(db_, "main", source, "main");
        // A step of -1 copies all pages in one call and ends with SQLITE_DONE, turned into
        // SQLITE_OK below. When the backup cannot start, SQLite leaves the error on the
        // destination connection, hence db_.
        code = backup != nullptr ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(db_);
        sqlite3_backup_finish(backup);
        if (code == SQLITE_DONE) code = SQLITE_OK;
    }
    // Must come before the source is closed, since the system error is read from that connection.
    if (code != SQLITE_OK) reason = sqlite3_errstr(code) + SystemError(source);
    sqlite3_close(source);
    // The copy is checked like a file: a damaged one is not played on.
    if (code != SQLITE_OK || Setup(reason) != Failure::None) {
        // Also frees a memory database that was opened before a later step failed.
        Close();
        return false;
    }
    return true;
}

void PrefsStore::Close() {
    // Autocommit is off only while a transaction is open. A batch that already failed was rolled
    // back and reported, so it gives no second message here.
    if (batchDepth_ > 0 && db_ != nullptr && sqlite3_get_autocommit(db_) == 0) {
        Log::Error(
            fmt::format("Preferences store {}: closed while a batch of writes was under way; none of "
                        "its writes is saved",
                        Where()));
    }
    batchDepth_ = 0;
    batchFailed_ = false;
    // sqlite3_close refuses to close a connection that still has statements, so they are finalized
    // first. Finalizing null does nothing, which lets Close run on a store that is closed or only
    // partly set up.
    for (sqlite3_stmt** statement : {&write_, &read_, &has_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (db_ != nullptr) sqlite3_close(db_);
    db_ = nullptr;
    file_.clear();
}

// The order matters: nothing is written until both checks have passed, and the statements are
// prepared last because they need the prefs table that Configure creates. A failure returns at
// once and leaves closing to the caller.
PrefsStore::Failure PrefsStore::Setup(std::string& reason) {
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // Closing would otherwise fold the log into the main file even when the checks below reject it,
    // changing the damaged file before it is moved aside.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    for (Failure (PrefsStore::*check)(std::string&) :
         {&PrefsStore::CheckIntegrity, &PrefsStore::CheckSchema, &PrefsStore::Configure}) {
        const Failure failure = (this->*check)(reason);
        if (failure != Failure::None) return failure;
    }
    // The file is accepted from here on, so a normal close may again fold the log into it.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    const bool prepared =
        Prepare(write_, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", reason) &&
        Prepare(read_, "SELECT type, value FROM prefs WHERE key = ?1", reason) &&
        Prepare(has_, "SELECT 1 FROM prefs WHERE key = ?1", reason) &&
        Prepare(delete_, "DELETE FROM prefs WHERE key = ?1", reason) &&
        Prepare(deleteAll_, "DELETE FROM prefs", reason);
    // The && chain stops at the first statement that fails, so the connection's last error still
    // belongs to it.
    return prepared ? Failure::None : Classify(sqlite3_errcode(db_));
}

PrefsStore::Failure PrefsStore::CheckIntegrity(std::string& reason) {
    // A damaged page must be found now, while the file can still be moved aside intact, not on a later write.
    std::vector<std::string> problems;
    const int code =
        Query(db_, "PRAGMA quick_check", [&](sqlite3_stmt* row) { problems.push_back(Text(row, 0)); });
    if (code != SQLITE_OK) {
        reason = Describe(db_);
        return Classify(code);
    }
    // A sound database answers with the single row "ok"; otherwise each row names a problem, and
    // the first goes into the reason.
    if (problems.size() != 1 || problems[0] != "ok") {
        reason = "integrity check failed: " + (problems.empty() ? std::string("no answer") : problems[0]);
        return Failure::Damaged;
    }
    return Failure::None;
}

PrefsStore::Failure PrefsStore::CheckSchema(std::string& reason) {
    std::vector<std::pair<std::string, bool>> columns;
    // In table_info, column 1 is the name and column 5 is nonzero for a primary key member, so
    // each pair reads as name and is-key.
    int code = Query(db_, "PRAGMA table_info(prefs)", [&](sqlite3_stmt* row) {
        columns.emplace_back(Text(row, 1), sqlite3_column_int(row, 5) != 0);
    });
    int objects = 0;
    // No columns means there is no prefs table. Counting the schema objects then tells a new,
    // empty database (0, accepted) from one that holds something else.
    if (code == SQLITE_OK && columns.empty()) {
        code = Query(db_, "SELECT count(*) FROM sqlite_schema",
                     [&](sqlite3_stmt* row) { objects = sqlite3_column_int(row, 0); });
    }
    if (code != SQLITE_OK) {
        reason = Describe(db_);
        return Classify(code);
    }
    const std::vector<std::pair<std::string, bool>> expected = {
        {"key", true}, {"type", false}, {"value", false}};
    // Names, order and the key flag must all match; even one extra column makes the file count as
    // damaged.
    if (!columns.empty() && columns != expected) {
        reason = "its prefs table does not have the columns key, type, value";
        return Failure::Damaged;
    }
    // Some other program's database: never write our rows into it.
    if (columns.empty() && objects > 0) {
        reason = "it is a database without a prefs table";
        return Failure::Damaged;
    }
    return Failure::None;
}

PrefsStore::Failure PrefsStore::Configure(std::string& reason) {
    if (!file_.empty()) {
        std::string mode;
        const int code =
            Query(db_, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* row) { mode = Text(row, 0); });
        if (code != SQLITE_OK) {
            reason = Describe(db_);
            return Classify(code);
        }
        if (mode != "wal") {
            Log::Warning(
                fmt::format("Preferences store {}: write-ahead logging is unavailable (journal mode {}); "
                            "writes stay safe but are slower",
                            file_.string(), mode));
        }
    }
    // FULL syncs the log on every commit, so a write survives power loss, not only a killed process.
    // Writes are paced by the player (a coin, a setting, the play-time second), so one sync each is
    // affordable.
    const char* setup =
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
        "WITHOUT ROWID;";
    char* message = nullptr;
    // An existing table is left as it is. Its value column has no declared type, so SQLite keeps
    // ints, floats and texts in the storage class they were bound with, which Read relies on.
    const int code = sqlite3_exec(db_, setup, nullptr, nullptr, &message);
    if (code != SQLITE_OK) {
        reason = message != nullptr ? message : sqlite3_errstr(code);
        // The message is allocated by SQLite and has to be freed with its own function, after the
        // text was copied into reason.
        sqlite3_free(message);
        return Classify(code);
    }
    return Failure::None;
}

// The persistent flag tells SQLite that the statement will be kept and reused for a long time.
// Close finalizes it.
bool PrefsStore::Prepare(sqlite3_stmt*& statement, const char* sql, std::string& reason) {
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) == SQLITE_OK)
        return true;
    reason = Describe(db_);
    return false;
}

// Replaces the whole row, so writing a key with another type changes its type code together with
// its value. Outside a batch the step commits by itself.
void PrefsStore::Write(const std::string& key, const PrefsValue& value) {
    if (!Writable()) return;
    StatementUse use(write_);
    bool bound = BindText(write_, 1, key);
    if (const int* number = std::get_if<int>(&value)) {
        bound = bound && sqlite3_bind_int(write_, 2, kTypeInt) == SQLITE_OK &&
                sqlite3_bind_int64(write_, 3, *number) == SQLITE_OK;
    } else if (const float* real = std::get_if<float>(&value)) {
        // SQLite turns a NaN into NULL; Read gives the NaN back for a float row holding NULL.
        bound = bound && sqlite3_bind_int(write_, 2, kTypeFloat) == SQLITE_OK &&
                sqlite3_bind_double(write_, 3, *real) == SQLITE_OK;
    } else {
        bound = bound && sqlite3_bind_int(write_, 2, kTypeString) == SQLITE_OK &&
                BindText(write_, 3, std::get<std::string>(value));
    }
    // A failed binding stops here; stepping anyway could store a NULL in place of the missing
    // value.
    if (!bound) {
        WriteFailed(fmt::format("save key \"{}\"", key), sqlite3_errcode(db_));
        return;
    }
    const int code = sqlite3_step(write_);
    if (code != SQLITE_DONE) {
        WriteFailed(fmt::format("save key \"{}\"", key), code);
        return;
    }
    // Inside a batch nothing is durable yet; EndBatch counts the whole batch as one commit.
    if (batchDepth_ == 0) Committed();
}

// Does not look at batchFailed_: after a failed batch was rolled back, reads still work and show
// the values from before it.
std::optional<PrefsValue> PrefsStore::Read(const std::string& key) {
    if (db_ == nullptr) return std::nullopt;
    StatementUse use(read_);
    if (!BindText(read_, 1, key)) {
        ReportError(fmt::format("read key \"{}\"", key), sqlite3_errcode(db_));
        return std::nullopt;
    }
    const int code = sqlite3_step(read_);
    // No row is the ordinary case of a missing key and is not logged.
    if (code == SQLITE_DONE) return std::nullopt;
    if (code != SQLITE_ROW) {
        ReportError(fmt::format("read key \"{}\"", key), code);
        return std::nullopt;
    }
    const sqlite3_int64 type = sqlite3_column_int64(read_, 0);
    const int storage = sqlite3_column_type(read_, 1);
    // Code and storage class must agree. A branch that matches but finds its number out of range
    // falls through to the error below, as 3000000000 does for an int.
    if (type == kTypeInt && storage == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_column_int64(read_, 1);
        if (number >= INT_MIN && number <= INT_MAX) return static_cast<int>(number);
    } else if (type == kTypeFloat && storage == SQLITE_NULL) {
        return std::numeric_limits<float>::quiet_NaN();
    } else if (type == kTypeFloat && storage == SQLITE_FLOAT) {
        const double real = sqlite3_column_double(read_, 1);
        // Infinities convert to float as they are. A finite double beyond FLT_MAX, such as 1e39,
        // has no float counterpart and is reported.
        if (!std::isfinite(real) || std::fabs(real) <= FLT_MAX) return static_cast<float>(real);
    } else if (type == kTypeString && storage == SQLITE_TEXT) {
        const auto* text = static_cast<const char*>(sqlite3_column_blob(read_, 1));
        // The byte count comes from the column, so a string with embedded zero bytes returns
        // whole.
        return std::string(text != nullptr ? text : "", static_cast<size_t>(sqlite3_column_bytes(read_, 1)));
    }
    Log::Error(
        fmt::format("Preferences store {}: key \"{}\" holds a value that is not a valid int, float or "
                    "string (type code {}); it reads as the default. Write the key again to repair it",
                    Where(), key, type));
    return std::nullopt;
}

bool PrefsStore::Has(const std::string& key) {
    if (db_ == nullptr) return false;
    StatementUse use(has_);
    if (!BindText(has_, 1, key)) {
        ReportError(fmt::format("look up key \"{}\"", key), sqlite3_errcode(db_));
        return false;
    }
    const int code = sqlite3_step(has_);
    if (code != SQLITE_ROW && code != SQLITE_DONE) ReportError(fmt::format("look up key \"{}\"", key), code);
    // Only the row's existence counts: a key whose value Read rejects is still present here.
    return code == SQLITE_ROW;
}

void PrefsStore::Delete(const std::string& key) {
    if (!Writable()) return;
    StatementUse use(delete_);
    if (!BindText(delete_, 1, key)) {
        WriteFailed(fmt::format("delete key \"{}\"", key), sqlite3_errcode(db_));
        return;
    }
    Run(delete_, fmt::format("delete key \"{}\"", key));
}

void PrefsStore::DeleteAll() {
    if (!Writable()) return;
    StatementUse use(deleteAll_);
    Run(deleteAll_, "delete every key");
}

// Callers check Writable and hold the StatementUse. Deleting a key that does not exist also ends
// in SQLITE_DONE and counts as a success.
void PrefsStore::Run(sqlite3_stmt* statement, const std::string& what) {
    const int code = sqlite3_step(statement);
    if (code != SQLITE_DONE) {
        WriteFailed(what, code);
        return;
    }
    if (batchDepth_ == 0) Committed();
}

void PrefsStore::BeginBatch() {
    // The depth rises even when the store is closed, so each EndBatch still has its match. For two
    // nested batches it goes 0, 1, 2, 1, 0: BEGIN runs at the first step and COMMIT at the last.
    if (batchDepth_++ > 0 || db_ == nullptr) return;
    // IMMEDIATE takes the write lock now, so a busy store fails here and not at the commit.
    if (!Execute("BEGIN IMMEDIATE", "start a batch of writes", "None of the batch's writes is saved"))
        batchFailed_ = true;
}

void PrefsStore::EndBatch() {
    // No batch: the store was reopened inside it, which dropped it.
    if (batchDepth_ == 0 || --batchDepth_ > 0 || db_ == nullptr) return;
    // The transaction never started or is already rolled back, so there is nothing to commit.
    // Clearing the flag lets later writes through.
    if (batchFailed_) {
        batchFailed_ = false;
        return;
    }
    if (!Execute("COMMIT", "save a batch of writes", "None of its writes is saved")) {
        // A failed COMMIT can leave the transaction open, and later single writes would then join
        // it without being committed.
        Rollback();
        return;
    }
    Committed();
}

void PrefsStore::Committed() {
    // A limit of 0 ends the test before anything is counted. With a limit of 3, two single writes
    // and a batch of five reach it when the batch commits. SIGKILL cannot be caught, so no
    // destructor or closing checkpoint runs.
    if (killAtCommit_ > 0 && !file_.empty() && ++commits_ == killAtCommit_) raise(SIGKILL);
}

// The report comes before the rollback, because it reads the connection's last error and the
// ROLLBACK would overwrite it.
void PrefsStore::WriteFailed(const std::string& what, int code) {
    if (batchDepth_ == 0) {
        ReportError(what, code);
        return;
    }
    // Values that belong together are saved together or not at all: the rest of the batch goes with it.
    ReportError(what, code, "None of the writes of its batch is saved");
    Rollback();
    batchFailed_ = true;
}

void PrefsStore::Rollback() {
    // SQLite ends the transaction itself after some errors, such as a full disk; a ROLLBACK would
    // then fail for lack of one.
    if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool PrefsStore::Execute(const char* sql, const std::string& what, std::string_view consequence) {
    const int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) return true;
    ReportError(what, code, consequence);
    return false;
}

// Takes the code from the caller and the message from the connection, so it must run before
// another SQLite call on db_.
void PrefsStore::ReportError(const std::string& what, int code, std::string_view consequence) {
    Log::Error(
        fmt::format("Preferences store {}: could not {}: {} ({}). {}; check free space and "
                    "permissions of the data folder",
                    Where(), what, Describe(db_), sqlite3_errstr(code), consequence));
}

std::string PrefsStore::Where() const {
    return file_.empty() ? std::string("in memory") : file_.string();
}

}  // namespace engine

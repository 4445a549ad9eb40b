#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One stored value; the alternative held is the type the key was written with.
using PrefsValue = std::variant<int, float, std::string>;

// The preferences kept in one SQLite database (a file, or memory when no file is used): one row per key,
// every write committed on its own so nothing written is lost when the process dies, except inside a batch,
// whose writes commit together.
class PrefsStore {
  public:
    // Why a file did not open. Only a damaged file (not a database, corrupt pages, another layout) is worth
    // moving aside; an unavailable one (full disk, I/O error, busy, read-only, missing folder) is left
    // untouched because its content may be fine.
    enum class Failure { None, Damaged, Unavailable };

    PrefsStore() = default;
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Opens (creating) the database file; on failure reason says what was wrong and the store stays closed.
    Failure OpenFile(const std::filesystem::path& file, std::string& reason);
    // Opens an empty store that lives in memory only.
    bool OpenMemory(std::string& reason);
    // Opens a store in memory holding a copy of the file's preferences, read without changing the file;
    // false, with the reason, when the file cannot be read either.
    bool OpenMemoryCopy(const std::filesystem::path& file, std::string& reason);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    // The database file; empty for a store in memory.
    const std::filesystem::path& File() const { return file_; }

    // Errors are logged with the key; the store stays usable.
    void Write(const std::string& key, const PrefsValue& value);
    // Empty when the key is missing or its row cannot be read.
    std::optional<PrefsValue> Read(const std::string& key);
    bool Has(const std::string& key);
    void Delete(const std::string& key);
    void DeleteAll();

    // Crash testing: with ROOMRUN_KILL_AT_COMMIT=N in the environment when a file store opens, the process
    // kills itself (SIGKILL) right after the Nth write or batch it makes durable, as a kill at that instant
    // would. A crash test runs a session once for each N in turn and checks what every relaunch finds.
    static constexpr const char* kKillAtCommitVariable = "ROOMRUN_KILL_AT_COMMIT";

    // Between the outermost BeginBatch and its EndBatch every write joins one transaction, committed by
    // EndBatch. A write that fails inside drops the whole batch, reported, so no part of it is saved
    // without the rest. Closing the store inside a batch drops it too.
    void BeginBatch();
    void EndBatch();

  private:
    Failure Setup(std::string& reason);
    Failure CheckIntegrity(std::string& reason);
    Failure CheckSchema(std::string& reason);
    Failure Configure(std::string& reason);
    bool Prepare(sqlite3_stmt*& statement, const char* sql, std::string& reason);
    // Runs a statement that returns no rows; a failure is logged as "could not <what>".
    void Run(sqlite3_stmt* statement, const std::string& what);
    // Inside a failed batch nothing more is written; the first failure was reported.
    bool Writable() const { return db_ != nullptr && !batchFailed_; }
    // Reports a failed write; inside a batch it also rolls back and drops the rest of the batch.
    void WriteFailed(const std::string& what, int code);
    void Rollback();
    // Runs fixed SQL; a failure is reported as "could not <what>", followed by its consequence.
    bool Execute(const char* sql, const std::string& what, std::string_view consequence);
    void ReportError(const std::string& what, int code, std::string_view consequence = "The game goes on");
    std::string Where() const;
    // A write or a batch is on disk; counts it for the crash test's kill.
    void Committed();

    sqlite3* db_ = nullptr;
    std::filesystem::path file_;
    sqlite3_stmt* write_ = nullptr;
    sqlite3_stmt* read_ = nullptr;
    sqlite3_stmt* has_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    int batchDepth_ = 0;
    bool batchFailed_ = false;
    long long commits_ = 0;
    long long killAtCommit_ = 0;  // 0: never
};

}  // namespace engine

/*
 * Routes preference calls to one current PrefsStore held in a function-local static. Open installs
 * a store for the given file; when the file is damaged it moves it aside and starts afresh, and
 * when it is unavailable it falls back to a memory copy. Every other read, write or batch call
 * goes through Store(), which makes an empty in-memory store when none is installed. Getters
 * unpack the stored variant and fall back to the caller's default. IsOpen and FilePath look at the
 * current store directly, so asking never creates one.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <ctime>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/prefs/internal/PrefsStore.h"

namespace engine {

namespace {

// Null until first use: the in-memory store is made lazily so nothing is opened by merely linking.
std::unique_ptr<PrefsStore>& Current() {
    static Static<std::unique_ptr<PrefsStore>> store;
    return *store;
}

PrefsStore& Store() {
    std::unique_ptr<PrefsStore>& store = Current();
    if (!store) {
        // The pointer is set before the open is tried, so a failed open is reported once and not
        // retried on each call. The closed store stays in place and answers with empty reads and
        // ignored writes.
        store = std::make_unique<PrefsStore>();
        std::string reason;
        if (!store->OpenMemory(reason)) {
            Log::Error(
                fmt::format("Preferences: no in-memory store could be made ({}); values read as their "
                            "defaults and writes are dropped",
                            reason));
        }
    }
    return *store;
}

// Local time to the second, such as 20250102-030405. Two calls within one second give the same
// text, which is why MoveAside still probes for a free name.
std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof(text), "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames a damaged store, with its log and index files, to a name no earlier damaged store uses, so the
// old data stays on disk for recovery. The log holds rows written since the last checkpoint; left behind,
// it would be discarded as soon as the fresh store is created.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error) {
    const std::string base = file.string() + ".damaged-" + TimeStamp();
    std::filesystem::path target = base;
    std::error_code code;
    // With the plain name taken the loop tries -1, then -2, until a name is free, because a rename
    // may replace an existing file.
    for (int n = 1; std::filesystem::exists(target, code); ++n)
        target = base + "-" + std::to_string(n);
    // The main file goes first: if this fails, nothing has moved and the store's files still
    // belong together.
    std::filesystem::rename(file, target, code);
    if (code) {
        error = fmt::format("renaming it to {} failed ({})", target.string(), code.message());
        return std::nullopt;
    }
    // SQLite finds these files by the database name plus the suffix, so each must carry the
    // target's new name to be picked up in a recovery.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::filesystem::path companion = file.string() + suffix;
        if (!std::filesystem::exists(companion, code)) continue;
        std::filesystem::rename(companion, target.string() + suffix, code);
        if (code) {
            error = fmt::format("it was renamed to {} but {} could not follow it ({})", target.string(),
                                companion.string(), code.message());
            return std::nullopt;
        }
    }
    return target;
}

}  // namespace

bool PlayerPrefs::Open(const std::filesystem::path& file) {
    // The former store is released first, so reopening the same file does not compete with our own
    // connection.
    Close();
    auto store = std::make_unique<PrefsStore>();
    std::string reason;
    PrefsStore::Failure failure = store->OpenFile(file, reason);
    if (failure == PrefsStore::Failure::Damaged) {
        std::string error;
        // OpenFile closes its connection on failure, so the file is no longer held here when it is
        // renamed.
        const std::optional<std::filesystem::path> aside = MoveAside(file, error);
        if (!aside) {
            Log::Error(
                fmt::format("Preferences store {} is damaged ({}) and could not be moved aside: {}. Saved "
                            "progress is not used and this session is kept in memory only; move the file "
                            "away by hand",
                            file.string(), reason, error));
            // No store is installed, so the next call through Store() starts an empty one in
            // memory.
            return false;
        }
        Log::Error(
            fmt::format("Preferences store {} is damaged ({}); it was moved to {} and a fresh store was "
                        "started. The old file is kept for recovery",
                        file.string(), reason, aside->string()));
        failure = store->OpenFile(file, reason);
    }
    if (failure != PrefsStore::Failure::None) {
        // Trouble, not damage: the file may well be sound, so it is kept as it is for the next launch, and
        // this session plays on a copy of it when it can still be read.
        std::string copyReason;
        const bool copied = store->OpenMemoryCopy(file, copyReason);
        Log::Error(fmt::format(
            "Preferences store {} could not be opened ({}); the file is left as it is and used again at the "
            "next launch. This session plays on in memory {}, and nothing it changes is saved. Free space "
            "on the device and check the data folder and its permissions",
            file.string(), reason,
            copied ? "from the values read from the file"
                   : fmt::format("from the built-in values (the file could not be read either: {})",
                                 copyReason)));
        // Without a copy the current store stays null and Store() makes an empty one on demand. A
        // copy has no file name, so IsOpen reports false for it.
        if (copied) Current() = std::move(store);
        return false;
    }
    Current() = std::move(store);
    return true;
}

void PlayerPrefs::Close() {
    Current().reset();
}

bool PlayerPrefs::IsOpen() {
    const std::unique_ptr<PrefsStore>& store = Current();
    return store && store->IsOpen() && !store->File().empty();
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Store().Write(key, value);
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const std::optional<PrefsValue> value = Store().Read(key);
    // get_if yields null when another type is held; there is no conversion. After SetFloat("x",
    // 3.f), GetInt("x", 7) returns 7.
    const int* number = value ? std::get_if<int>(&*value) : nullptr;
    return number != nullptr ? *number : defaultValue;
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Store().Write(key, value);
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    const std::optional<PrefsValue> value = Store().Read(key);
    const float* real = value ? std::get_if<float>(&*value) : nullptr;
    return real != nullptr ? *real : defaultValue;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Store().Write(key, value);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    std::optional<PrefsValue> value = Store().Read(key);
    std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
    // The text is moved out of the local optional, which saves a copy; the default must be copied.
    return text != nullptr ? std::move(*text) : defaultValue;
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return Store().Has(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store().Delete(key);
}

void PlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}

// The batch belongs to the store current at this moment. If Open or Close replaces it before
// EndBatch, the new store has no batch and its EndBatch does nothing.
void PlayerPrefs::BeginBatch() {
    Store().BeginBatch();
}

void PlayerPrefs::EndBatch() {
    Store().EndBatch();
}

std::filesystem::path PlayerPrefs::FilePath() {
    const std::unique_ptr<PrefsStore>& store = Current();
    return store ? store->File() : std::filesystem::path();
}

}  // namespace engine

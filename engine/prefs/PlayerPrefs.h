#pragma once
#include <filesystem>
#include <string>

namespace engine {

// The saved state of the player: a persistent map from string keys to ints, floats and strings.
// Static facade over the one open store; main thread only. Every write is on disk when the call returns,
// except inside a PrefsBatch, whose writes are on disk together when it ends.
// Until a file is opened (and after Close), values live in a fresh in-memory store, so calls never fail.
class PlayerPrefs {
  public:
    // Opens (creating) the store file and its folder. A damaged file (not a database, failing its integrity
    // check, or not laid out as a preferences store) is renamed, with its log, to
    // <name>.damaged-YYYYMMDD-HHMMSS[-n]; the error names both paths and a fresh store is used. A file in
    // trouble (full disk, I/O error, busy, read-only) or a folder that cannot be made is left untouched and
    // reported; the session then plays on an in-memory copy of the file's values when they can still be
    // read, else on a fresh in-memory store, and returns false.
    static bool Open(const std::filesystem::path& file);
    static void Close();  // also done at engine shutdown
    // True while a file store is open.
    static bool IsOpen();

    // A key read with another type than it was written with reads as the default.
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // The open store file; empty for the in-memory store.
    static std::filesystem::path FilePath();

  private:
    friend class PrefsBatch;
    static void BeginBatch();
    static void EndBatch();
};

}  // namespace engine

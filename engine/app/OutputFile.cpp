/*
 * Judges whether a name may be used for output and answers with a message, or an empty string when
 * it may. It looks first at the kind of file the name leads to, then compares it with the store's
 * files.
 */
#include "engine/app/OutputFile.h"

#include <fmt/format.h>

#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

// The same file, whether it exists yet or not: through links and "..", from the working folder.
bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::equivalent(a, b, ec)) return true;
    const fs::path left = fs::weakly_canonical(fs::absolute(a, ec), ec);
    const fs::path right = fs::weakly_canonical(fs::absolute(b, ec), ec);
    return !ec && left == right;
}

}  // namespace

std::string OutputFile::Problem(const fs::path& file, const fs::path& store) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    // A name that does not exist yet passes this test and the next.
    if (fs::is_directory(status)) return fmt::format("'{}' is a folder; give a file name", file.string());
    if (fs::exists(status) && !fs::is_regular_file(status))
        return fmt::format("'{}' is not a regular file (a device, a pipe or a socket); give a file name",
                           file.string());
    if (store.empty()) return {};
    // The empty suffix tests the store itself; for a store "p.db" the second round tests
    // "p.db-wal".
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const fs::path kept = store.string() + suffix;
        if (SameFile(file, kept))
            return fmt::format("'{}' is the preferences store{}; give another file name", file.string(),
                               *suffix ? fmt::format(" ('{}')", kept.string()) : std::string());
    }
    return {};
}

}  // namespace engine

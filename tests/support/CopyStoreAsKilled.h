#pragma once
#include <filesystem>

// What a process killed at this instant would leave of the preferences store `file`: the store and its log,
// copied into the folder `into`. Opening the copy shows exactly what had been committed by then.
inline std::filesystem::path CopyStoreAsKilled(const std::filesystem::path& file,
                                               const std::filesystem::path& into) {
    const auto replace = std::filesystem::copy_options::overwrite_existing;
    std::filesystem::create_directories(into);
    const std::filesystem::path copy = into / file.filename();
    std::filesystem::copy_file(file, copy, replace);
    const std::filesystem::path log = file.string() + "-wal";
    if (std::filesystem::exists(log)) std::filesystem::copy_file(log, copy.string() + "-wal", replace);
    return copy;
}

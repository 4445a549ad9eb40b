/*
 * Builds numbered names for old files and renames the chain up by one.
 */
#include "engine/core/FileRotation.h"

#include <string>
#include <system_error>

namespace engine {

std::filesystem::path FileRotation::Rotated(const std::filesystem::path& path, int n) {
    return path.string() + "." + std::to_string(n);
}

void FileRotation::Shift(const std::filesystem::path& path, int keptFiles) {
    std::error_code ignored;
    if (keptFiles <= 0) {
        std::filesystem::remove(path, ignored);
        return;
    }
    // Goes from the highest number down, so each name is vacated before the next file takes it:
    // with 3 kept, .2 becomes .3, then .1 becomes .2.
    for (int n = keptFiles - 1; n >= 1; --n)
        std::filesystem::rename(Rotated(path, n), Rotated(path, n + 1), ignored);
    std::filesystem::rename(path, Rotated(path, 1), ignored);
}

}  // namespace engine

/*
 * Reads a file in 64 KiB pieces and gives up once the total passes the caller's limit, judging
 * size by the bytes that arrive and not by what the file system reports.
 */
#include "engine/core/TextFile.h"

#include <fmt/format.h>

#include <array>
#include <fstream>

namespace engine {

std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::size_t maxBytes,
                                        std::string& error) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        error = "is a folder, not a file";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "does not exist or cannot be read";
        return std::nullopt;
    }
    std::string text;
    std::array<char, 64 * 1024> chunk;
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        // The last read usually comes up short and sets the fail bit, yet its bytes count and must
        // be appended before the loop ends.
        const auto got = static_cast<std::size_t>(in.gcount());
        if (text.size() + got > maxBytes) {
            error = fmt::format(
                "is larger than the limit of {}; such a file is not one the game wrote "
                "or needs",
                ByteSize(maxBytes));
            return std::nullopt;
        }
        text.append(chunk.data(), got);
    }
    // Reaching the end sets eof and fail, so only bad marks a real read error.
    if (in.bad()) {
        error = "could not be read to its end";
        return std::nullopt;
    }
    return text;
}

std::string ByteSize(std::size_t bytes) {
    constexpr std::size_t kib = 1024, mib = kib * kib;
    // Only exact multiples get a unit: 524288 gives "512 KiB", but 1536 stays "1536 bytes".
    if (bytes >= mib && bytes % mib == 0) return fmt::format("{} MiB", bytes / mib);
    if (bytes >= kib && bytes % kib == 0) return fmt::format("{} KiB", bytes / kib);
    return fmt::format("{} bytes", bytes);
}

}  // namespace engine

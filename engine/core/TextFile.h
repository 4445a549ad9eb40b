#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The whole of `file` when it can be read and holds at most `maxBytes`; otherwise empty, with `error`
// saying why ("cannot be read", or "is larger than the limit of 1 MiB"), to follow the file's name.
// Reads no more than the limit, so an endless file (a device, a pipe that never closes) costs no memory.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::size_t maxBytes,
                                        std::string& error);

// "16 MiB", "512 KiB" or "100 bytes": a limit as messages give it.
std::string ByteSize(std::size_t bytes);

}  // namespace engine

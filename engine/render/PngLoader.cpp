/*
 * Reads a whole image file into memory, decodes it to four-channel pixels and hands them, bottom
 * row first, to a new Sprite, or logs the reason and returns null.
 */
#include "engine/render/internal/PngLoader.h"

#include <fmt/format.h>
#include <stb_image.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> LoadPng(const std::filesystem::path& file, const std::string& path) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    // A file that did not open has its fail bit set without the end-of-file bit and is caught
    // here. An empty file gets past this test and is reported below with its own reason.
    if (!in.good() && !in.eof()) {
        Log::Error(fmt::format("Texture '{}': cannot read {}", path, file.string()));
        return nullptr;
    }
    // channels receives the count stored in the file; the 4 passed to stb makes the output RGBA
    // regardless, which the row size relies on.
    int width = 0, height = 0, channels = 0;
    // Decoding from memory keeps stb's global state (flipping, file handling) out of the picture.
    unsigned char* decoded = bytes.empty()
                                 ? nullptr
                                 : stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width,
                                                         &height, &channels, 4);
    if (!decoded) {
        Log::Error(
            fmt::format("Texture '{}': {} is not a readable PNG ({}); export it again as an 8-bit RGBA PNG",
                        path, file.string(), bytes.empty() ? "the file is empty" : stbi_failure_reason()));
        return nullptr;
    }
    // Rows from the bottom up, as texture coordinates count them.
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<std::uint8_t> rgba(row * height);
    // With a height of 3, row 0 is taken from decoded row 2.
    for (int y = 0; y < height; ++y)
        std::copy_n(decoded + static_cast<size_t>(height - 1 - y) * row, row,
                    rgba.begin() + static_cast<std::ptrdiff_t>(y * row));
    // The decoded buffer belongs to stb, so it is freed once its rows are copied.
    stbi_image_free(decoded);
    return std::make_shared<Sprite>(width, height, std::move(rgba));
}

}  // namespace engine

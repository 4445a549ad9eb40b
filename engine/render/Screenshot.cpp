/*
 * Reads pixels back from the render device at the current Screen size and saves them as a PNG,
 * logging the outcome either way.
 */
#include "engine/render/internal/Screenshot.h"

#include <fmt/format.h>
#include <stb_image_write.h>

#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/internal/RenderDevice.h"

namespace engine {

bool WriteScreenshot(RenderDevice& device, const std::filesystem::path& file) {
    const int width = Screen::Width(), height = Screen::Height();
    std::vector<std::uint8_t> rgba;
    device.ReadPixels(width, height, rgba);
    // Four bytes per pixel with no padding between rows, so the stride is width * 4: 5120 bytes
    // for a 1280-pixel row.
    if (!stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::Error(fmt::format(
            "Cannot write the screenshot '{}': check that its folder exists and is writable", file.string()));
        return false;
    }
    Log::Info(fmt::format("Screenshot {}×{} written to '{}'", width, height, file.string()));
    return true;
}

}  // namespace engine

#pragma once
// Internal to the renderer: writing the back buffer to a PNG file.
#include <filesystem>

namespace engine {

class RenderDevice;

// Reads the back buffer (the Screen's size) and writes it; logs the outcome. True when written.
bool WriteScreenshot(RenderDevice& device, const std::filesystem::path& file);

}  // namespace engine

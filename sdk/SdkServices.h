#pragma once
#include <filesystem>

#include "sdk/SdkSettings.h"

namespace engine {
class Engine;
struct AppOptions;
}  // namespace engine

namespace sdk {

// Sets every SDK stand-in up for one run: the settings from the --config text, files in the data
// folder, the seed from the engine, the haptic device when windowed. Call once the engine is up, before
// the game's service managers start (they then call the SDKs as they would the real ones).
class SdkServices {
  public:
    static void Install(engine::Engine& engine, const engine::AppOptions& options);
    static void Install(engine::Engine& engine, const SdkSettings& settings,
                        const std::filesystem::path& dataDir, bool windowed);
    // The settings in force (defaults before Install).
    static const SdkSettings& Settings();
};

}  // namespace sdk

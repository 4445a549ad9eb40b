/*
 * Turns the run's options into SDK settings and passes each service its own section. The first
 * Install parses the text and delegates to the second, which stores the settings and configures
 * the services; Settings() reads the stored copy back.
 */
#include "sdk/SdkServices.h"

#include "engine/app/AppOptions.h"
#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/analytics/AnalyticsService.h"
#include "sdk/attribution/AttributionService.h"
#include "sdk/haptics/Haptics.h"
#include "sdk/remote_config/RemoteConfigService.h"
#include "sdk/sheets/SheetsService.h"

namespace sdk {

namespace {

SdkSettings& Current() {
    static engine::Static<SdkSettings> settings;
    return *settings;
}

}  // namespace

void SdkServices::Install(engine::Engine& engine, const engine::AppOptions& options) {
    // Without a config file, messages name the option itself, and the empty parent path leaves
    // relative file settings as they are.
    const std::string source = options.configFile.empty() ? "--config" : options.configFile.string();
    Install(engine, SdkSettings::Parse(options.configText, source, options.configFile.parent_path()),
            options.dataDir, !options.headless);
}

void SdkServices::Install([[maybe_unused]] engine::Engine& engine, const SdkSettings& settings,
                          const std::filesystem::path& dataDir, bool windowed) {
    // The engine parameter is used by this check alone.
    ENGINE_ASSERT(&engine == &engine::Engine::Current(),
                  "the SDKs are installed into an engine that is not the running one");
    // Stored first, so Settings() already returns the new values while the services are being
    // configured.
    Current() = settings;
    AdNetwork::Configure(settings.ads);
    AnalyticsService::Configure(settings.analytics, dataDir);
    RemoteConfigService::Configure(settings.remoteConfig);
    AttributionService::Configure(settings.attribution, dataDir);
    SheetsService::Configure(settings.sheets);
    Haptics::Configure(windowed);
}

const SdkSettings& SdkServices::Settings() {
    return Current();
}

}  // namespace sdk

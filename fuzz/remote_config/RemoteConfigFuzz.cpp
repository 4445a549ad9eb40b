// A remote-configuration body served from a file source: fetched, activated, and every value read as
// each type and as the remote ad settings record the ad manager parses.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "api/ads/AdsRemoteSetting.h"
#include "engine/core/Engine.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/FuzzTargets.h"
#include "sdk/remote_config/RemoteConfigService.h"

namespace fuzz {

int RemoteConfig(const std::uint8_t* data, std::size_t size) {
    // The process id in the name keeps fuzzers running side by side from overwriting each other's
    // input; being static, the path is built once and the file reused for later inputs.
    static const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                              ("roomrun-fuzz-remote-" + std::to_string(getpid()) + ".json");
    // The stream is a temporary, destroyed at the end of this statement, so the body is flushed
    // and closed before the service is pointed at it. Truncating drops the tail of a longer
    // earlier input.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const auto engine = QuietEngine();
    sdk::RemoteConfigSettings settings;
    settings.file = file.string();
    sdk::RemoteConfigService::Configure(settings);
    const engine::AsyncOperation fetch = sdk::RemoteConfigService::FetchAsync(0);
    // At most ten ticks, so a fetch that does not complete cannot hang the run; activation is
    // tried either way.
    for (int frame = 0; frame < 10 && !fetch.IsDone(); ++frame)
        engine->Tick();
    const engine::AsyncOperation activate = sdk::RemoteConfigService::ActivateAsync();
    for (int frame = 0; frame < 10 && !activate.IsDone(); ++frame)
        engine->Tick();
    for (const std::string& key : sdk::RemoteConfigService::Keys()) {
        const sdk::RemoteConfigValue value = sdk::RemoteConfigService::GetValue(key);
        value.DoubleValue();
        value.LongValue();
        value.BoolValue();
        // A new record for each key keeps the fields parsed from one value out of the next. The
        // results are dropped, since running the conversions is all that matters here.
        API::Ads::AdsRemoteSetting setting;
        std::string error;
        engine::RecordCodec<API::Ads::AdsRemoteSetting>::FromJson(value.StringValue(), setting, error);
    }
    return 0;
}

}  // namespace fuzz

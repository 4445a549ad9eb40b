#pragma once
// The fuzz targets: each reads one input of outside data the way the game does, and returns 0. A crash, an
// assertion or a sanitizer report is a finding. Each is built as its own libFuzzer program in the fuzz
// build (scripts/fuzz) and replayed over its corpus by fuzz_replay in every build (ctest fuzz.replay.*).
#include <cstddef>
#include <cstdint>

namespace fuzz {

// A content file (data asset, prefab or scene) read by the content validator, which the game shares.
int Content(const std::uint8_t* data, std::size_t size);
// An input script (JSON Lines).
int InputScript(const std::uint8_t* data, std::size_t size);
// A remote-configuration body, fetched, activated and read as every type.
int RemoteConfig(const std::uint8_t* data, std::size_t size);
// A record text in the preferences store: the saved ad settings, dates, colours and JSON arrays.
int Records(const std::uint8_t* data, std::size_t size);
// An HTTP body: the spreadsheet values response and the service settings text.
int HttpBody(const std::uint8_t* data, std::size_t size);

struct Target {
    const char* name;
    int (*run)(const std::uint8_t* data, std::size_t size);
};

inline constexpr Target kTargets[] = {
    {"content", &Content}, {"input_script", &InputScript}, {"remote_config", &RemoteConfig},
    {"records", &Records}, {"http_body", &HttpBody},
};

}  // namespace fuzz

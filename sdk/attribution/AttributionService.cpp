/*
 * Appends ad revenue records to a local JSON-lines file once attribution has been started.
 * TrackAdRevenue writes a record straight away after the start and holds it in memory before that;
 * Start checks its arguments, opens the file and writes the held records in the order they came.
 * Configure resets the shared state, held records included, so it belongs before both.
 */
#include "sdk/attribution/AttributionService.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

namespace sdk {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

struct AttributionState {
    AttributionSettings settings;
    fs::path dataDir;
    bool started = false;
    std::string environment;
    std::ofstream out;
    std::vector<AdRevenueRecord> held;
};

AttributionState& State() {
    static engine::Static<AttributionState> state;
    return *state;
}

// Takes the environment from the state and not from the record, so held records get the one given
// at the start. Without an open file, for lack of a folder or after a failed open, the record is
// dropped.
void Write(const AdRevenueRecord& record) {
    AttributionState& state = State();
    if (!state.out.is_open()) return;
    Json line = Json::object();
    line["source"] = record.source;
    line["revenue"] = record.revenue;
    line["currency"] = record.currency;
    line["network"] = record.network;
    line["unit"] = record.unit;
    line["placement"] = record.placement;
    line["environment"] = state.environment;
    state.out << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    state.out.flush();
    if (!state.out)
        engine::Log::Error(fmt::format("Attribution: writing '{}' failed; is the disk full?",
                                       AttributionService::RecordsPath().string()));
}

bool IsToken(const std::string& token) {
    if (token.empty()) return false;
    // The unsigned type matters: isalnum is undefined for the negative values a plain char may
    // have.
    for (unsigned char c : token)
        if (!std::isalnum(c)) return false;
    return true;
}

}  // namespace

void AttributionService::Configure(const AttributionSettings& settings,
                                   const std::filesystem::path& dataDir) {
    AttributionState& state = State();
    state = AttributionState{};
    state.settings = settings;
    state.dataDir = dataDir;
}

const AttributionSettings& AttributionService::Settings() {
    return State().settings;
}

bool AttributionService::Start(const std::string& appToken, const std::string& environment) {
    AttributionState& state = State();
    // A repeated start succeeds without looking at its arguments; the first environment stays.
    if (state.started) return true;
    if (!IsToken(appToken)) {
        engine::Log::Error(
            "Attribution: the app token is empty or not letters and digits, so attribution does not start; "
            "check \"attribution.appToken\" in the --config file");
        // A refused start leaves the held records alone, so a later valid one still writes them.
        return false;
    }
    if (environment != "production" && environment != "sandbox") {
        engine::Log::Error(fmt::format(
            "Attribution: unknown environment '{}', so attribution does not start; use production or sandbox",
            environment));
        return false;
    }
    state.started = true;
    // Has to be set before the held records are written, since Write stamps it on each line.
    state.environment = environment;
    if (state.dataDir.empty()) {
        engine::Log::Warning("Attribution: no data folder is given; revenue records are not kept");
    } else {
        std::error_code ec;
        fs::create_directories(state.dataDir, ec);
        state.out.open(RecordsPath(), std::ios::app | std::ios::binary);
        if (!state.out)
            engine::Log::Error(
                fmt::format("Attribution: cannot write '{}'; check the data folder", RecordsPath().string()));
    }
    for (const AdRevenueRecord& record : state.held)
        Write(record);
    // Cleared even when no file could be opened, so those records are then gone.
    state.held.clear();
    return true;
}

bool AttributionService::IsStarted() {
    return State().started;
}

void AttributionService::TrackAdRevenue(const AdRevenueRecord& record) {
    // Tested before holding or writing, because JSON has no form for NaN or infinity and the
    // revenue would come out as null.
    if (!std::isfinite(record.revenue)) {
        engine::Log::Error(
            fmt::format("Attribution: the revenue of an impression of '{}' is not a number; it is "
                        "not tracked",
                        record.unit));
        return;
    }
    AttributionState& state = State();
    if (!state.started) {
        state.held.push_back(record);
        return;
    }
    Write(record);
}

std::filesystem::path AttributionService::RecordsPath() {
    const fs::path& dataDir = State().dataDir;
    return dataDir.empty() ? fs::path() : dataDir / "attribution.jsonl";
}

}  // namespace sdk

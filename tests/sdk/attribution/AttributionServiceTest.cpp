/*
 * Checks that ad revenue is held in memory until AttributionService has been started and then
 * appended to a JSON lines file. Configure sets the folder, Start checks its token and
 * environment, and TrackAdRevenue works on both sides of Start. The records are compared as whole
 * lines, so field order and number format count too.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "sdk/attribution/AttributionService.h"
#include "tests/sdk/TempDir.h"
#include "tests/support/LogCapture.h"

using namespace sdk;

namespace {

AdRevenueRecord Impression(const std::string& unit, double revenue) {
    AdRevenueRecord record;
    record.source = "applovin_max_sdk";
    record.revenue = revenue;
    record.network = "house";
    record.unit = unit;
    record.placement = "next_tps";
    return record;
}

TEST(AttributionServiceTest, RevenueRecordsAreAppendedOnceStarted) {
    engine::Engine engine;
    LogCapture log;
    TempDir dir;
    AttributionService::Configure({}, dir.Path());
    AttributionService::TrackAdRevenue(Impression("inter-unit", 0.005));
    EXPECT_FALSE(std::filesystem::exists(AttributionService::RecordsPath())) << "held until the start";

    // A refused Start logs one error and leaves the service unstarted, so the valid call further
    // down can still succeed.
    EXPECT_FALSE(AttributionService::Start("", "production"));
    EXPECT_FALSE(AttributionService::Start("token", "staging"));
    EXPECT_EQ(log.Errors().size(), 2u);
    ASSERT_TRUE(AttributionService::Start("abc123secret", "sandbox"));
    AttributionService::TrackAdRevenue(Impression("rewarded-unit", 0.01));

    EXPECT_EQ(AttributionService::RecordsPath(), dir.Path() / "attribution.jsonl");
    // The record tracked before Start comes first and carries the environment that only Start
    // supplied, so it is completed when written. The token appears in neither line.
    EXPECT_EQ(
        TempDir::Lines(AttributionService::RecordsPath()),
        (std::vector<std::string>{
            R"({"source":"applovin_max_sdk","revenue":0.005,"currency":"USD","network":"house","unit":"inter-unit","placement":"next_tps","environment":"sandbox"})",
            R"({"source":"applovin_max_sdk","revenue":0.01,"currency":"USD","network":"house","unit":"rewarded-unit","placement":"next_tps","environment":"sandbox"})",
        }));
}

}  // namespace

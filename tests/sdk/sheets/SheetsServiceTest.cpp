/*
 * Covers two small services: the building and masking of spreadsheet addresses, and haptic pulses
 * on a machine without a device. Both are checked through static calls and their results, with no
 * network or hardware involved.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "sdk/haptics/Haptics.h"
#include "sdk/sheets/SheetsService.h"

using namespace sdk;

namespace {

TEST(SheetsServiceTest, ValuesAddressIsBuiltUnescapedAndLoggedMasked) {
    engine::Engine engine;
    const std::string url = SheetsService::ValuesUrl("K-e_y", "S", "Sheet 1!A1:C9");
    EXPECT_EQ(url, "https://sheets.googleapis.com/v4/spreadsheets/S/values/Sheet 1!A1:C9?key=K-e_y");
    // The key's value is replaced up to the next & or the end, and later parameters stay. monkey=1
    // is untouched, since the name must be key as a whole and not merely end in it.
    const std::pair<std::string, std::string> masks[] = {
        {url, "https://sheets.googleapis.com/v4/spreadsheets/S/values/Sheet 1!A1:C9?key=***"},
        {"http://h/p?a=1&key=K&b=2", "http://h/p?a=1&key=***&b=2"},
        {"http://h/p?monkey=1", "http://h/p?monkey=1"},
        {"http://h/p", "http://h/p"},
    };
    for (const auto& [given, masked] : masks)
        EXPECT_EQ(SheetsService::MaskKey(given), masked);
}

TEST(HapticsTest, HeadlessPulsesAreRecordedOnly) {
    engine::Engine engine;
    Haptics::Configure(false);
    Haptics::Play(HapticType::SoftImpact);
    Haptics::Play(HapticType::MediumImpact);
    EXPECT_FALSE(Haptics::HasDevice());
    // Pulses are kept in the order played, even though no device took them.
    EXPECT_EQ(Haptics::Played(), (std::vector<HapticType>{HapticType::SoftImpact, HapticType::MediumImpact}));
}

}  // namespace

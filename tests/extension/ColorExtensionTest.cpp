/*
 * Checks the conversion between colours and HTML colour text in both directions. Writing gives
 * eight upper-case hex digits, alpha last; reading also takes short forms, lower case and a set of
 * names, and hands back the caller's default for anything else. Most checks compare codes instead
 * of floats, because a channel keeps only 8 bits once written.
 */
#include "extension/ColorExtension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using engine::Color;
using VornExtension::ColorExtension;

namespace {

// Its code matches none of the codes expected below, so a failed read cannot pass for a good one.
const Color kFallback{0.1f, 0.2f, 0.3f, 0.4f};

}  // namespace

TEST(ColorExtensionTest, HexCodesAreUpperCaseRoundedAndClamped) {
    struct Case {
        Color color;
        const char* hex;
    };
    // Each channel is clamped to 0..1, multiplied by 255 and rounded: 0.5 gives 127.5, which
    // becomes 128 or 80 in hex. NaN is written as 00.
    for (const Case& c : {
             Case{{1.f, 0.f, 0.5f, 1.f}, "#FF0080FF"},
             Case{{0.2f, 0.4f, 0.6f, 0.8f}, "#336699CC"},
             Case{{0.998f, 0.002f, 0.f, 0.f}, "#FE010000"},  // 254.49 and 0.51: rounded, not cut
             Case{{2.f, -1.f, std::nanf(""), 1.f}, "#FF0000FF"},
         }) {
        EXPECT_EQ(ColorExtension::ToHexaCode(c.color), c.hex);
    }
}

TEST(ColorExtensionTest, HexCodesReadBackToTheSameCode) {
    for (const Color& color : {Color{0.f, 0.f, 0.f, 0.f}, Color{0.123f, 0.456f, 0.789f, 0.5f}, Color{}}) {
        const std::string hex = ColorExtension::ToHexaCode(color);
        const Color read = ColorExtension::ToColor(hex, kFallback);
        EXPECT_EQ(ColorExtension::ToHexaCode(read), hex);
        EXPECT_TRUE(ColorExtension::SameHexaCode(read, color)) << hex;
    }
    // Colours are the same when their codes are: 0.5 and 0.501 both round to 128, while 0.51 gives
    // 130.
    EXPECT_TRUE(ColorExtension::SameHexaCode({0.5f, 0.5f, 0.5f, 1.f}, {0.501f, 0.5f, 0.5f, 1.f}));
    EXPECT_FALSE(ColorExtension::SameHexaCode({0.5f, 0.5f, 0.5f, 1.f}, {0.51f, 0.5f, 0.5f, 1.f}));
}

TEST(ColorExtensionTest, ReadsEveryHtmlForm) {
    struct Case {
        const char* text;
        const char* hex;
    };
    // In the short forms each digit is doubled, so F80 reads as FF8800. Without an alpha digit the
    // colour is opaque.
    for (const Case& c : {
             Case{"#F80", "#FF8800FF"},
             Case{"#f808", "#FF880088"},
             Case{"#12aB5c", "#12AB5CFF"},
             Case{"#12AB5C7f", "#12AB5C7F"},
             Case{"red", "#FF0000FF"},
             Case{"Grey", "#808080FF"},
             Case{"darkblue", "#0000A0FF"},
             Case{"lightblue", "#ADD8E6FF"},
             Case{"orange", "#FFA500FF"},
             Case{"olive", "#808000FF"},
             Case{"magenta", "#FF00FFFF"},
         }) {
        EXPECT_EQ(ColorExtension::ToHexaCode(ColorExtension::ToColor(c.text, kFallback)), c.hex) << c.text;
    }
}

TEST(ColorExtensionTest, TextThatIsNoColourGivesTheDefault) {
    // Only 3, 4, 6 or 8 digits after the # count, so 7 and 9 are refused. Spaces are not trimmed,
    // and "gray" is no known name although "Grey" is.
    for (const char* text : {"", "#", "FF0000", "#FF00000", "#FF0000FF0", "#GG0000", "# FF000", "reddish",
                             "gray", " red", "#FF0000FF "}) {
        Color color = kFallback;
        EXPECT_FALSE(ColorExtension::TryParseHtmlString(text, color)) << '"' << text << '"';
        EXPECT_EQ(color, kFallback);
        EXPECT_EQ(ColorExtension::ToColor(text, kFallback), kFallback) << '"' << text << '"';
    }
}

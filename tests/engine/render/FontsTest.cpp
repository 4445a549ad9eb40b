/*
 * Checks text measuring with no window open: line heights, wrapping, styles, and what happens when
 * a font file is missing. Expected sizes are mostly set against other measurements, such as one
 * word or one line, and only the rough fallback sizes are exact numbers. Tests that replace a font
 * file measure afterwards, because the missing file is reported when text is measured.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/Fonts.h"
#include "tests/engine/render/RenderFixture.h"

using engine::Fonts;
using engine::FontStyle;

namespace {

using FontsTest = RenderFixture;

TEST_F(FontsTest, TextIsMeasuredHeadlessByLinesAndWords) {
    const float line = Fonts::LineHeight(32);
    EXPECT_GT(line, 30.f);
    EXPECT_LT(line, 45.f);

    const engine::Vector2 word = Fonts::MeasureText("Revive", 32);
    EXPECT_GT(word.x, 60.f);
    EXPECT_FLOAT_EQ(word.y, line);
    EXPECT_GT(Fonts::MeasureText("Revive now", 32).x, word.x);
    EXPECT_GT(Fonts::MeasureText("Revive", 32, FontStyle::Bold).x, word.x);
    // Twice the size gives about twice the width; the tenth of slack allows for glyph widths being
    // rounded at each size.
    EXPECT_NEAR(Fonts::MeasureText("Revive", 64).x, word.x * 2.f, word.x * 0.1f);

    EXPECT_EQ(Fonts::MeasureText("", 32), engine::Vector2(0.f, line)) << "one empty line";
    // The newline at the end opens a third, empty line, which counts towards the height.
    EXPECT_FLOAT_EQ(Fonts::MeasureText("one\ntwo\n", 32).y, line * 3.f);

    // Wrapping breaks between words, each line fitting the width; a long word stands alone.
    const float wrap = word.x * 1.5f;
    const engine::Vector2 wrapped = Fonts::MeasureText("Revive Revive Revive", 32, FontStyle::Regular, wrap);
    // The width holds one and a half words, so no two words share a line and three words take
    // three lines.
    EXPECT_FLOAT_EQ(wrapped.y, line * 3.f);
    EXPECT_LE(wrapped.x, wrap);
    // 10 is narrower than the word itself, which is over 60 wide. The word is not split, so two
    // words give two lines.
    EXPECT_FLOAT_EQ(Fonts::MeasureText("Revive Revive", 32, FontStyle::Regular, 10.f).y, line * 2.f);
    EXPECT_FLOAT_EQ(Fonts::MeasureText("Revive Revive", 32, FontStyle::Regular, word.x * 3.f).y, line);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(FontsTest, AMissingFontIsReportedOnceAndTextStillMeasures) {
    Fonts::SetFontFile(FontStyle::Regular, contentRoot / "NoSuchFont.ttf");
    const engine::Vector2 size = Fonts::MeasureText("abcd", 20);
    EXPECT_GT(size.x, 0.f);
    EXPECT_GT(size.y, 0.f);
    // Another size needs the font again, but the missing file must not be reported a second time.
    Fonts::MeasureText("abcd", 24);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors().front().find("NoSuchFont.ttf"), std::string::npos);
}

TEST_F(FontsTest, AMissingUiFaceFallsBackToDejaVuAndAMissingIconFontToRoughSizes) {
    const float roboto = Fonts::MeasureText("Revive", 32).x;
    Fonts::SetFontFile(FontStyle::Regular, contentRoot / "NoRoboto.ttf");
    Fonts::SetFontFile(FontStyle::Icon, contentRoot / "NoIcons.ttf");
    // DejaVu Sans is a wider face than Roboto, and measured by its glyphs, not by the rough rule.
    const float dejavu = Fonts::MeasureText("Revive", 32).x;
    EXPECT_GT(dejavu, roboto);
    // The rough rule is 0.6 of the size per character, rounded up: 6 · 32 · 0.6 is 115.2, so 116.
    EXPECT_NE(dejavu, std::ceil(6 * 32 * 0.6f));
    const std::string coin = "\xEF\x84\x91";  // U+F111
    // One character of three bytes: 32 · 0.6 is 19.2, so 20. Counting bytes instead would give 58.
    EXPECT_FLOAT_EQ(Fonts::MeasureText(coin, 32, FontStyle::Icon).x, std::ceil(32 * 0.6f));
    Fonts::MeasureText(coin, 40, FontStyle::Icon);
    Fonts::MeasureText("Revive", 40);
    ASSERT_EQ(log.Errors().size(), 2u) << "each missing file once";
    EXPECT_NE(log.Errors()[0].find("NoRoboto.ttf"), std::string::npos);
    EXPECT_NE(log.Errors()[0].find("DejaVu Sans stands in"), std::string::npos);
    EXPECT_NE(log.Errors()[1].find("NoIcons.ttf"), std::string::npos);
}

TEST_F(FontsTest, TheIconFontHasTheGameIcons) {
    // Each icon is one glyph about as wide as the font is tall, not the missing-glyph box of a text face.
    const float size = Fonts::MeasureText("\xEF\x84\x91", 32, FontStyle::Icon).x;
    EXPECT_GT(size, 16.f);
    EXPECT_LT(size, 48.f);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace

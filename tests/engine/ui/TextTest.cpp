/*
 * Follows text from markup to drawing. The first tests check the parser and the icon lookup on
 * plain strings, with no scene. The TextTest cases then put a Text on a canvas, draw the UI and
 * read back the draw list, where each run of one colour and style is an item of its own. Expected
 * positions come from measuring with the same fonts, so they do not depend on fixed glyph widths.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/render/Fonts.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Icons.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace engine;

namespace {

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kWhite{1, 1, 1, 1};

TEST(RichTextTest, TagsAreStrippedAndUnknownOnesKept) {
    struct Case {
        const char* text;
        const char* plain;
    };
    // A tag is removed only if it is understood. A bad colour keeps both its opening and its
    // closing tag as text, and so do unsupported tags such as <u>, a close without an open, and a
    // tag cut off before its end. A valid colour that is never closed is still removed and runs to
    // the end.
    for (const Case c : {
             Case{"<color=#FF0000>red</color> plain", "red plain"},
             Case{"[Ad Manager] <color=#ff00ffaa>loaded</color>", "[Ad Manager] loaded"},
             Case{"<b>bold <color=yellow>and <i>tinted</i></color></b>!", "bold and tinted!"},
             Case{"<size=40>big</size>", "big"},
             Case{"<color=#GG0000>x</color>", "<color=#GG0000>x</color>"},
             Case{"</color>stray close", "</color>stray close"},
             Case{"a < b > c <u>x</u>", "a < b > c <u>x</u>"},
             Case{"<color=#00FF00>open to the end", "open to the end"},
             Case{"<color=\"#00FF00\">quoted</color>", "quoted"},
             Case{"unterminated <color=#00FF00", "unterminated <color=#00FF00"},
         }) {
        EXPECT_EQ(RichText::Strip(c.text), c.plain) << c.text;
    }
}

TEST(RichTextTest, RunsCarryTheirColourAndWeight) {
    // The bold run inside the red one inherits its colour. Closing both tags returns to the base
    // style, and the named colour lime equals pure green.
    const std::vector<RichText::Run> runs =
        RichText::Parse("a<color=#FF0000>b<b>c</b></color><color=lime>d", kWhite);
    const std::vector<RichText::Run> expected{
        {"a", kWhite, false}, {"b", kRed, false}, {"c", kRed, true}, {"d", kGreen, false}};
    EXPECT_EQ(runs, expected);
}

TEST(RichTextTest, IconsByNameOrCodePointAreRunsOfTheIconFont) {
    struct Case {
        const char* name;
        const char* glyph;  // UTF-8, empty when the name is no icon
    };
    // An icon can be given by name or by its code point in hex, bare or after U+ or 0x: f155
    // becomes the UTF-8 bytes EF 85 95. Being valid hex is not enough, as 0041 and fffff are
    // refused.
    for (const Case c :
         {Case{"coin", "\xEF\x84\x91"}, Case{"pause", "\xEF\x81\x8C"}, Case{"f155", "\xEF\x85\x95"},
          Case{"U+F04B", "\xEF\x81\x8B"}, Case{"0xf013", "\xEF\x80\x93"}, Case{"nosuchicon", ""},
          Case{"0041", ""}, Case{"", ""}, Case{"fffff", ""}}) {
        // A marker value, to show that a failed lookup leaves the caller's string alone.
        std::string glyph = "unchanged";
        EXPECT_EQ(Icons::Find(c.name, glyph), *c.glyph != 0) << c.name;
        EXPECT_EQ(glyph, *c.glyph ? c.glyph : "unchanged") << c.name;
    }

    const std::vector<RichText::Run> runs = RichText::Parse("<icon=coin><icon=star> 120<icon=bogus>", kWhite);
    // The last field marks a run for the icon font. The unknown tag joins the ordinary text before
    // it instead of starting a run.
    const std::vector<RichText::Run> expected{{"\xEF\x84\x91\xEF\x80\x85", kWhite, false, true},
                                              {" 120<icon=bogus>", kWhite, false, false}};
    EXPECT_EQ(runs, expected) << "adjacent icons share a run; an unknown icon stays text";
    EXPECT_EQ(RichText::Strip("</icon>x"), "</icon>x") << "icons have no closing tag";
}

class TextTest : public UiTestWorld {
  protected:
    // Each call makes its own HUD canvas. The font size of 20 is repeated in the tests'
    // measurements, so the two must change together.
    Text* MakeText(const std::string& content, Vector2 size) {
        auto* text = MakeRect("Label", *MakeCanvas("HUD"), {0, 0}, size)->gameObject().AddComponent<Text>();
        text->text = content;
        text->fontSize = 20;
        return text;
    }
};

TEST_F(TextTest, ColouredRunsAreDrawnSideBySide) {
    Text* text = MakeText("Coins: <color=#FF0000>12</color>", {400, 100});
    text->alignment = TextAnchor::MiddleCenter;
    UiDrawList& list = UiDrawList::Current();
    // Empties the list so that it holds only the items of the draw that follows.
    list.Clear();
    UiSystem::Draw();
    // Stops here if the count is wrong, because the items are then read by index.
    ASSERT_EQ(list.Items().size(), 2u);
    const UiDrawItem& label = list.Items()[0];
    const UiDrawItem& number = list.Items()[1];
    EXPECT_EQ(list.TextOf(label), "Coins: ");
    EXPECT_EQ(list.TextOf(number), "12");
    EXPECT_EQ(label.color, kWhite);
    EXPECT_EQ(number.color, kRed);
    // The line is centred as one piece: the number starts where the label ends.
    const float labelWidth = Fonts::MeasureText("Coins: ", 20).x;
    const float numberWidth = Fonts::MeasureText("12", 20).x;
    // Words are measured one by one, so allow a pixel for the font's spacing between them.
    EXPECT_NEAR(label.rect.x, 640 - (labelWidth + numberWidth) / 2, 1.f);
    EXPECT_NEAR(number.rect.x, label.rect.x + labelWidth, 1.f);
    // With y growing upwards, y plus height is the top edge, half a line above the screen's centre
    // at 360.
    EXPECT_NEAR(label.rect.y + label.rect.height, 360 + Fonts::LineHeight(20) / 2, 1e-3f)
        << "top of the line";
    EXPECT_EQ(text->PlainText(), "Coins: 12");
}

TEST_F(TextTest, WrapsToTheRectangleAndBestFitPicksTheLargestSizeThatFits) {
    // Wide enough for the first three words with 2 pixels to spare, which leaves no room for the
    // fourth, so the line must break after "three".
    Text* text = MakeText("one two three four five", {Fonts::MeasureText("one two three", 20).x + 2, 200});
    EXPECT_EQ(text->Layout().lines.size(), 2u);
    EXPECT_EQ(text->Layout().lines[0].segments[0].text, "one two three");

    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 8;
    text->resizeTextMaxSize = 60;
    text->rectTransform().SetSizeDelta({150, 60});
    const int size = text->ResolvedFontSize();
    // The size must lie strictly between the limits. At either one, the limit and not the
    // rectangle could have decided it, and the checks below would prove little.
    ASSERT_GT(size, 8);
    ASSERT_LT(size, 60);
    const auto runs = RichText::Parse(text->text, text->color);
    // Lays the same runs out again at a given size and wrap width, independently of the Text's own
    // search, and compares the result with the 150 × 60 rectangle.
    auto fits = [&](int s) {
        const Vector2 needed = TextLayout::Build(runs, s, 150).size;
        return needed.x <= 150 && needed.y <= 60;
    };
    EXPECT_TRUE(fits(size));
    // Together with the check above this pins down the largest size: the chosen one fits and the
    // next does not.
    EXPECT_FALSE(fits(size + 1));
}

TEST_F(TextTest, IconsDrawInTheIconFontBesideTheirText) {
    Text* text = MakeText("<icon=coin> 120", {400, 100});
    UiDrawList& list = UiDrawList::Current();
    list.Clear();
    UiSystem::Draw();
    ASSERT_EQ(list.Items().size(), 2u);
    EXPECT_EQ(list.TextOf(list.Items()[0]), "\xEF\x84\x91");
    EXPECT_EQ(list.Items()[0].style, FontStyle::Icon);
    EXPECT_EQ(list.TextOf(list.Items()[1]), " 120");
    EXPECT_EQ(list.Items()[1].style, FontStyle::Regular);
    // The text starts where the icon ends, so the distance between them is the icon's width
    // measured in the icon font.
    EXPECT_NEAR(list.Items()[1].rect.x - list.Items()[0].rect.x,
                Fonts::MeasureText("\xEF\x84\x91", 20, FontStyle::Icon).x, 1.f);

    // In the Icon style the whole label is the named icon; text that names none shows as it is.
    text->fontStyle = FontStyle::Icon;
    // The first entry is a name that is looked up; the second is already a glyph, names no icon
    // and passes through unchanged.
    for (const auto& [name, shown] :
         {std::pair{"pause", "\xEF\x81\x8C"}, std::pair{"\xEF\x80\x85", "\xEF\x80\x85"}}) {
        text->text = name;
        list.Clear();
        UiSystem::Draw();
        ASSERT_EQ(list.Items().size(), 1u) << name;
        EXPECT_EQ(list.TextOf(list.Items()[0]), shown);
        EXPECT_EQ(list.Items()[0].style, FontStyle::Icon);
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Fonts.h"
#include "engine/render/UiDrawList.h"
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
    const std::vector<RichText::Run> runs =
        RichText::Parse("a<color=#FF0000>b<b>c</b></color><color=lime>d", kWhite);
    const std::vector<RichText::Run> expected{
        {"a", kWhite, false}, {"b", kRed, false}, {"c", kRed, true}, {"d", kGreen, false}};
    EXPECT_EQ(runs, expected);
}

class TextTest : public UiTestWorld {
  protected:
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
    list.Clear();
    UiSystem::Draw();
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
    EXPECT_NEAR(label.rect.y + label.rect.height, 360 + Fonts::LineHeight(20) / 2, 1e-3f)
        << "top of the line";
    EXPECT_EQ(text->PlainText(), "Coins: 12");
}

TEST_F(TextTest, WrapsToTheRectangleAndBestFitPicksTheLargestSizeThatFits) {
    Text* text = MakeText("one two three four five", {Fonts::MeasureText("one two three", 20).x + 2, 200});
    EXPECT_EQ(text->Layout().lines.size(), 2u);
    EXPECT_EQ(text->Layout().lines[0].segments[0].text, "one two three");

    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 8;
    text->resizeTextMaxSize = 60;
    text->rectTransform().SetSizeDelta({150, 60});
    const int size = text->ResolvedFontSize();
    ASSERT_GT(size, 8);
    ASSERT_LT(size, 60);
    const auto runs = RichText::Parse(text->text, text->color);
    auto fits = [&](int s) {
        const Vector2 needed = TextLayout::Build(runs, s, 150).size;
        return needed.x <= 150 && needed.y <= 60;
    };
    EXPECT_TRUE(fits(size));
    EXPECT_FALSE(fits(size + 1));
}

}  // namespace

/*
 * Checks how colour tags in log text are turned into terminal colours or removed, and which form
 * each reader of the log gets. The first test runs a table of texts through ToAnsi and Strip; the
 * second writes two lines through Log and compares the file with what a listener received.
 */
#include "engine/core/internal/ColorTags.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/support/LogCapture.h"

using engine::ColorTags;

namespace {

TEST(ColorTagsTest, PairedTagsBecomeTerminalColoursOrGoAndEverythingElseStaysAsWritten) {
    struct Case {
        const char* name;
        std::string text;
        std::string ansi;
        std::string stripped;
    };
    // In these escape codes 38;2;r;g;b sets the text colour and 39 returns to the terminal's
    // default.
    const std::string red = "\x1b[38;2;255;0;0m", green = "\x1b[38;2;0;255;0m", plain = "\x1b[39m";
    // Tags count in pairs. In the nested case the inner closing tag writes red again, because the
    // outer span is still open. In "unclosed around a pair" the outer tag never closes, so it
    // stays as text, sets no colour, and the inner closing tag goes back to plain. Hex digits
    // become decimal: FFEB04 is 255;235;4.
    const std::vector<Case> cases{
        {"no tags", "roomrun starts: headless", "roomrun starts: headless", "roomrun starts: headless"},
        {"a service line", "<color=#FF00FF>[Ad Manager] AOA is not allowed</color>",
         "\x1b[38;2;255;0;255m[Ad Manager] AOA is not allowed" + plain, "[Ad Manager] AOA is not allowed"},
        {"text around, lower-case digits", "[warning] <color=#00ff00>x</color> done",
         "[warning] " + green + "x" + plain + " done", "[warning] x done"},
        {"alpha digits are left out", "<color=#FFEB04FF>y</color>", "\x1b[38;2;255;235;4my" + plain, "y"},
        {"two spans", "<color=#FF0000>a</color>-<color=#00FF00>b</color>",
         red + "a" + plain + "-" + green + "b" + plain, "a-b"},
        {"nested: the outer colour comes back", "<color=#FF0000>a<color=#00FF00>b</color>c</color>",
         red + "a" + green + "b" + red + "c" + plain, "abc"},
        {"an empty span", "<color=#FF0000></color>", red + plain, ""},
        {"unclosed", "<color=#FF0000>never closed", "<color=#FF0000>never closed",
         "<color=#FF0000>never closed"},
        {"a closing tag that closes nothing", "done</color>", "done</color>", "done</color>"},
        {"unclosed around a pair", "<color=#FF0000>a<color=#00FF00>b</color>",
         "<color=#FF0000>a" + green + "b" + plain, "<color=#FF0000>ab"},
        {"five digits", "<color=#12345>x</color>", "<color=#12345>x</color>", "<color=#12345>x</color>"},
        {"not hexadecimal", "<color=#GG0000>x</color>", "<color=#GG0000>x</color>",
         "<color=#GG0000>x</color>"},
        {"no closing bracket", "<color=#FF0000 x</color>", "<color=#FF0000 x</color>",
         "<color=#FF0000 x</color>"},
        {"a named colour", "<color=red>x</color>", "<color=red>x</color>", "<color=red>x</color>"},
        {"cut off at the end", "a < b <color=#FF00", "a < b <color=#FF00", "a < b <color=#FF00"},
        {"other tags", "<b>bold</b>", "<b>bold</b>", "<b>bold</b>"},
    };
    for (const Case& c : cases) {
        // The same text goes through both functions, so they must agree on which tags form a pair.
        EXPECT_EQ(ColorTags::ToAnsi(c.text), c.ansi) << c.name;
        EXPECT_EQ(ColorTags::Strip(c.text), c.stripped) << c.name;
    }
}

TEST(ColorTagsTest, TheLogFileHoldsPlainTextAndListenersTheLineAsWritten) {
    engine::Engine engine;
    LogCapture log;
    // The process id keeps test processes that run side by side from writing to the same file.
    const std::filesystem::path file =
        std::filesystem::path(::testing::TempDir()) / ("roomrun-colors-" + std::to_string(getpid()) + ".log");
    std::filesystem::remove(file);
    ASSERT_TRUE(engine::Log::OpenFile(file));
    engine::Log::Info("<color=#00FF00>[FirebaseLogger] Log firebase event: login</color>");
    engine::Log::Warning("<color=#FF00FF>[Ad Manager] no fill");
    // Takes the log off the file before it is read back below.
    engine::Log::OpenFile({});

    std::ifstream in(file);
    // Braces keep this from being read as a function declaration; the two iterators span the whole
    // file.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The file gets the level prefix on the warning and loses the paired tags, while the unclosed
    // tag is ordinary text and stays.
    EXPECT_EQ(text,
              "[FirebaseLogger] Log firebase event: login\n[warning] <color=#FF00FF>[Ad Manager] no fill\n");
    // The listener's copy has its tags intact and no "[warning] " in front.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                               "<color=#00FF00>[FirebaseLogger] Log firebase event: login</color>",
                               "<color=#FF00FF>[Ad Manager] no fill",
                           }));
    std::filesystem::remove(file);
}

}  // namespace

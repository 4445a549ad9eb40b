/*
 * Reading an input script is tested here apart from playing it. Parse turns lines of JSON into
 * actions sorted by frame, or logs the bad lines and returns nothing. Two later checks work on a
 * script that has already parsed: CheckGameValues asks the checks the game registered, and
 * CheckStateFiles compares output paths with the preferences store. The log captured by the
 * fixture matters as much as the return value, because the messages must lead a script's writer to
 * the file and line. Load adds reading from disk, with a limit on size.
 */
#include "engine/app/internal/InputScript.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/app/InputScriptActions.h"
#include "engine/core/Engine.h"
#include "tests/support/LogCapture.h"

using engine::InputScript;
using engine::InputScriptAction;
using engine::KeyCode;
using engine::Vector2;

namespace {

class InputScriptTest : public ::testing::Test {
  protected:
    engine::Engine engine;
    LogCapture log;
};

TEST_F(InputScriptTest, ReadsEveryActionWithItsValue) {
    // Besides the actions this text mixes in what real files contain: a blank line, a Windows line
    // ending, "frame" after the action, a lower-case key name and no newline at the end.
    const std::string text =
        "{\"frame\":10,\"move\":[0,1]}\n"
        "{\"frame\":30,\"jump\":true}\n"
        "\n"
        "{\"frame\":31,\"hold\":\"Up\",\"for\":20}\r\n"
        "{\"frame\":40,\"look\":[12,-3.5]}\n"
        "{\"frame\":50,\"key\":\"P\"}\n"
        "{\"key_down\":\"V\",\"frame\":51}\n"
        "{\"frame\":52,\"key_up\":\"v\"}\n"
        "{\"frame\":60,\"tap\":\"ReviveGUI/acceptButton\"}\n"
        "{\"frame\":70,\"state\":\"out/s.json\"}\n"
        "{\"frame\":80,\"screenshot\":\"out/80.png\"}\n"
        "{\"frame\":900,\"quit\":true}";
    const auto script = InputScript::Parse(text, "moves.jsonl", 60);
    ASSERT_TRUE(script);
    const auto& a = script->Actions();
    ASSERT_EQ(a.size(), 11u);
    EXPECT_EQ(a[0].name, "move");
    EXPECT_EQ(a[0].vector, Vector2(0.f, 1.f));
    EXPECT_EQ(a[1].name, "jump");
    EXPECT_EQ(a[1].frame, 30);
    EXPECT_EQ(a[2].name, "hold");
    EXPECT_EQ(a[2].text, "Up");
    EXPECT_EQ(a[2].forFrames, 20);
    EXPECT_EQ(a[2].line, 4);
    EXPECT_EQ(a[3].vector, Vector2(12.f, -3.5f));
    EXPECT_EQ(a[4].key, KeyCode::P);
    EXPECT_EQ(a[5].name, "key_down");
    EXPECT_EQ(a[5].key, KeyCode::V);
    EXPECT_EQ(a[6].key, KeyCode::V);
    EXPECT_EQ(a[7].text, "ReviveGUI/acceptButton");
    EXPECT_EQ(a[8].text, "out/s.json");
    EXPECT_EQ(a[9].name, "screenshot");
    EXPECT_EQ(a[9].text, "out/80.png");
    EXPECT_EQ(a[10].name, "quit");
    EXPECT_EQ(a[10].frame, 900);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(InputScriptTest, SecondsBecomeTheFirstFrameStartingAtOrAfterThem) {
    struct Case {
        double t;
        int fps;
        long long frame;
    };
    // A time between two frames goes to the later one: 1.001 s * 60 = 60.06, so frame 61. A time
    // that falls on a frame stays there, as 0.5 s * 30 = 15. Rounding to the nearest would play
    // the first of these too early.
    for (const Case& c : std::vector<Case>{
             {0, 60, 0}, {0.1, 60, 6}, {1, 60, 60}, {1.001, 60, 61}, {0.5, 30, 15}, {2.25, 1000, 2250}}) {
        const auto script =
            InputScript::Parse(fmt::format("{{\"t\":{},\"jump\":true}}", c.t), "t.jsonl", c.fps);
        ASSERT_TRUE(script);
        EXPECT_EQ(script->Actions()[0].frame, c.frame) << "t " << c.t << " at " << c.fps << " fps";
    }
}

TEST_F(InputScriptTest, ActionsRunInFrameOrderKeepingTheFileOrderWithinAFrame) {
    // 0.05 s * 60 puts D in frame 3, ahead of B in 5. A and C share frame 20 and must keep their
    // order from the file, so a sort that does not preserve equal elements would not do.
    const auto script = InputScript::Parse(
        "{\"frame\":20,\"key\":\"A\"}\n{\"frame\":5,\"key\":\"B\"}\n{\"frame\":20,\"key\":\"C\"}\n"
        "{\"t\":0.05,\"key\":\"D\"}",
        "order.jsonl", 60);
    ASSERT_TRUE(script);
    std::string keys;
    for (const InputScriptAction& a : script->Actions())
        keys += a.text;
    EXPECT_EQ(keys, "DBAC");
}

TEST_F(InputScriptTest, EveryBadLineIsReportedWithItsFileAndLine) {
    // Each pair is a line and a fragment its error must contain. The last two are about limits of
    // reading and not about the script's own rules: 1e309 does not fit a double, and 100,000
    // brackets would exhaust the stack of a parser that recursed without a limit.
    const std::vector<std::pair<std::string, std::string>> bad{
        {"{\"frame\":1,\"jump\":true", "not valid JSON"},
        {"[1,2]", "one JSON object"},
        {"{\"jump\":true}", "needs \"frame\" or \"t\""},
        {"{\"frame\":1,\"t\":1,\"jump\":true}", "not both"},
        {"{\"frame\":-1,\"jump\":true}", "\"frame\""},
        {"{\"frame\":1.5,\"jump\":true}", "\"frame\""},
        {"{\"frame\":\"10\",\"jump\":true}", "\"frame\""},
        {"{\"t\":-2,\"jump\":true}", "\"t\""},
        {"{\"frame\":1}", "no action"},
        {"{\"frame\":1,\"dance\":true}", "unknown action 'dance'"},
        {"{\"frame\":1,\"jump\":true,\"quit\":true}", "two actions"},
        {"{\"frame\":1,\"jump\":false}", "'jump' takes true"},
        {"{\"frame\":1,\"move\":[1]}", "'move' takes two numbers"},
        {"{\"frame\":1,\"look\":\"left\"}", "'look' takes two numbers"},
        {"{\"frame\":1,\"hold\":\"Up\"}", "needs \"for\""},
        {"{\"frame\":1,\"hold\":\"Up\",\"for\":0}", "\"for\""},
        {"{\"frame\":1,\"hold\":\"Up\",\"for\":-20}", "\"for\""},
        {"{\"frame\":1,\"hold\":\"Up\",\"for\":2.5}", "\"for\""},
        {"{\"frame\":1,\"hold\":\"Up\",\"for\":\"20\"}", "\"for\""},
        {"{\"frame\":1,\"hold\":true,\"for\":20}", "'hold' takes a non-empty string"},
        {"{\"frame\":1,\"jump\":true,\"for\":3}", "belongs to a \"hold\""},
        {"{\"frame\":1,\"key\":\"Banana\"}", "names no key 'Banana'"},
        {"{\"frame\":1,\"key_down\":5}", "'key_down' takes a non-empty string"},
        {"{\"frame\":1,\"tap\":\"\"}", "'tap' takes a non-empty string"},
        {"{\"frame\":1,\"state\":true}", "'state' takes a non-empty string"},
        {"{\"frame\":1,\"move\":[1e309,0]}", "not valid JSON: the number 1e309 at column 20"},
        {"{\"frame\":1,\"move\":" + std::string(100'000, '[') + "}", "nest deeper than 64 levels"},
    };
    std::string text = "{\"frame\":0,\"jump\":true}\n";
    for (const auto& [line, why] : bad)
        text += line + "\n";
    // Parsing goes on past a bad line, so one attempt lists all the mistakes, but a single one is
    // enough to get no script.
    EXPECT_FALSE(InputScript::Parse(text, "bad.jsonl", 60));
    // Exactly one error per bad line, in file order; the loop below depends on this when it pairs
    // errors with cases by index.
    ASSERT_EQ(log.Errors().size(), bad.size());
    for (size_t i = 0; i < bad.size(); ++i) {
        const std::string& error = log.Errors()[i];
        EXPECT_NE(error.find(fmt::format("'bad.jsonl' line {}:", i + 2)), std::string::npos) << error;
        EXPECT_NE(error.find(bad[i].second), std::string::npos) << error;
    }
}

TEST_F(InputScriptTest, ValuesOnlyTheGameKnowsAreCheckedByTheChecksItRegistered) {
    const auto script = InputScript::Parse(
        "{\"frame\":1,\"hold\":\"Up\",\"for\":2}\n{\"frame\":2,\"jump\":true}\n"
        "{\"frame\":3,\"hold\":\"Left\",\"for\":2}\n",
        "holds.jsonl", 60);
    ASSERT_TRUE(script) << "the file itself is well formed";
    // Parse accepts "Left" because it cannot know which buttons a game has. Without a registered
    // check that stays unknown and the script passes.
    EXPECT_TRUE(script->CheckGameValues()) << "nothing is checked while the game registered no check";

    // A check answers with an empty string when the value is fine, and otherwise with the end of a
    // sentence that the error starts with the line and the action's name.
    engine::InputScriptActions::RegisterCheck("hold", [](const InputScriptAction& hold) {
        return hold.text == "Up" ? std::string() : "names no input button '" + hold.text + "'";
    });
    EXPECT_FALSE(script->CheckGameValues());
    EXPECT_EQ(log.Errors(), std::vector<std::string>{
                                "Input script 'holds.jsonl' line 3: 'hold' names no input button 'Left'"});
}

// A move is a stick's input, in the unit disc however far the script pushes it; a look is a drag, cut to one
// longer than any screen. Both keep their direction, even beyond the range of a float.
TEST_F(InputScriptTest, MovesStayInTheUnitDiscAndLooksWithinAScreenKeepingTheirDirection) {
    // Both parts of a unit vector at 45 degrees, about 0.7071.
    const float diagonal = static_cast<float>(std::sqrt(0.5));
    struct Case {
        std::string line;
        Vector2 expected;
    };
    // (0.3, -0.4) has length 0.5 and stays as it is, while (-3, 4) has length 5 and becomes (-0.6,
    // 0.8). With 1e308 the squares overflow even a double, so a plain sqrt(x*x + y*y) would give
    // infinity and lose the direction. Such values also exceed a float, so they have to be cut
    // down before they are narrowed. Looks are cut to a length of 10000, which is about 7071 on
    // both axes for the diagonal.
    const std::vector<Case> cases{
        {"{\"frame\":1,\"move\":[0.3,-0.4]}", {0.3f, -0.4f}},
        {"{\"frame\":1,\"move\":[0,1000]}", {0.f, 1.f}},
        {"{\"frame\":1,\"move\":[-3,4]}", {-0.6f, 0.8f}},
        {"{\"frame\":1,\"move\":[1e308,1e308]}", {diagonal, diagonal}},
        {"{\"frame\":1,\"move\":[-1e308,0]}", {-1.f, 0.f}},
        {"{\"frame\":1,\"look\":[12,-3]}", {12.f, -3.f}},
        {"{\"frame\":1,\"look\":[0,1e308]}", {0.f, 10000.f}},
        {"{\"frame\":1,\"look\":[-1e308,-1e308]}", {-10000.f * diagonal, -10000.f * diagonal}},
    };
    for (const Case& c : cases) {
        const auto script = InputScript::Parse(c.line, "sticks.jsonl", 60);
        ASSERT_TRUE(script) << c.line;
        const Vector2 read = script->Actions().at(0).vector;
        EXPECT_TRUE(std::isfinite(read.x) && std::isfinite(read.y)) << c.line;
        // The tolerance grows with the expected value, because a float near 7071 has far coarser
        // steps than one near 1: it is 1e-5 for moves and about 0.07 for the diagonal look.
        EXPECT_NEAR(read.x, c.expected.x, 1e-5f * std::max(1.f, std::abs(c.expected.x))) << c.line;
        EXPECT_NEAR(read.y, c.expected.y, 1e-5f * std::max(1.f, std::abs(c.expected.y))) << c.line;
    }
    // Beyond a double there is no direction to keep: the line is refused, by its number.
    for (const char* line : {"{\"frame\":1,\"move\":[1e309,0]}", "{\"frame\":1,\"look\":[0,-1e999]}"}) {
        // Errors pile up over the passes of this loop; without clearing, the count of one would
        // fail on the second line.
        log.Clear();
        EXPECT_FALSE(
            InputScript::Parse(std::string("{\"frame\":0,\"jump\":true}\n") + line, "huge.jsonl", 60))
            << line;
        ASSERT_EQ(log.Errors().size(), 1u) << line;
        EXPECT_NE(log.Errors()[0].find("'huge.jsonl' line 2:"), std::string::npos) << log.Errors()[0];
    }
}

// A `state` line that names the preferences store or a device would replace it: refused before the run.
TEST_F(InputScriptTest, StateAndScreenshotLinesNamingTheStoreOrWhatIsNotAFileAreRefusedByLine) {
    // The path is just compared as text in the script and handed to the check; the test writes no
    // file there.
    const std::string store = "/tmp/roomrun-data/prefs.db";
    const auto script = InputScript::Parse(fmt::format("{{\"frame\":1,\"state\":\"/tmp/s.json\"}}\n"
                                                       "{{\"frame\":2,\"state\":\"{}\"}}\n"
                                                       "{{\"frame\":3,\"state\":\"/dev/null\"}}\n"
                                                       "{{\"frame\":4,\"state\":\"{}-wal\"}}\n"
                                                       "{{\"frame\":5,\"screenshot\":\"/tmp/5.png\"}}\n"
                                                       "{{\"frame\":6,\"screenshot\":\"{}\"}}\n",
                                                       store, store, store),
                                           "states.jsonl", 60);
    // Parsing succeeds even with the forbidden paths, since Parse is not told where the store is.
    // A caller therefore has to run CheckStateFiles before playing the script.
    ASSERT_TRUE(script);
    EXPECT_FALSE(script->CheckStateFiles(store));
    ASSERT_EQ(log.Errors().size(), 4u);
    EXPECT_NE(log.Errors()[0].find("'states.jsonl' line 2: 'state' '" + store + "' is the preferences store"),
              std::string::npos)
        << log.Errors()[0];
    EXPECT_NE(log.Errors()[1].find("line 3: 'state' '/dev/null' is not a regular file"), std::string::npos)
        << log.Errors()[1];
    EXPECT_NE(log.Errors()[2].find("line 4:"), std::string::npos) << log.Errors()[2];
    EXPECT_NE(log.Errors()[3].find("line 6: 'screenshot' '" + store + "' is the preferences store"),
              std::string::npos)
        << log.Errors()[3];
}

TEST_F(InputScriptTest, AnUnreadableFileIsAnError) {
    EXPECT_FALSE(InputScript::Load("/nonexistent/moves.jsonl", 60));
    EXPECT_TRUE(log.HasError("/nonexistent/moves.jsonl"));
}

TEST_F(InputScriptTest, AnEndlessFileIsReadOnlyUpToTheLimit) {
    // The device has no end, so this returns only if reading stops at the limit. The single error
    // expected below also means that the part already read is not parsed and reported line by
    // line.
    EXPECT_FALSE(InputScript::Load("/dev/zero", 60));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0],
              "Input script '/dev/zero' is larger than the limit of 64 MiB; such a file is not "
              "one the game wrote or needs");
}

}  // namespace

/*
 * Checks the limits placed on outside text before it is used: how deep JSON may nest, how large
 * its numbers may be, and how many bytes a file may hold. Refusals come back as a false result
 * plus a message, and the tests look for a fragment of that message to make sure the text failed
 * for the expected reason. The same JSON limits are checked through ParseJson and through the
 * record reader.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/JsonText.h"
#include "engine/core/RecordJson.h"
#include "engine/core/TextFile.h"

using engine::kJsonMaxDepth;
using engine::ParseJson;
using engine::ReadTextFile;

namespace {

using OrderedJson = nlohmann::ordered_json;

// Puts nothing between the innermost pair, so with an object opener the text ends up malformed at
// its centre. A message about depth therefore shows that the limit was hit before the parser got
// that far.
std::string Nested(int depth, const std::string& open, const std::string& close) {
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += open;
    for (int i = 0; i < depth; ++i)
        text += close;
    return text;
}

TEST(JsonTextTest, TextBeyondTheLimitsIsRefusedWithItsPlace) {
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    const Case cases[] = {
        {"number beyond double range", "{\"speed\":\n  1e309}", "the number 1e309 at line 2, column 3"},
        {"negative number beyond range", "[-2e400]", "the number -2e400 at line 1, column 2"},
        {"integer digits beyond range", "[1" + std::string(400, '0') + "]", "beyond the range of a double"},
        {"100,000 nested arrays", Nested(100'000, "[", "]"), "nest deeper than 64 levels"},
        {"nested objects", Nested(kJsonMaxDepth + 1, "{\"a\":", "}"), "nest deeper than 64 levels"},
        {"one level too deep", Nested(kJsonMaxDepth + 1, "[", "]"),
         "line 1, column 65: arrays and objects nest deeper than 64"},
        {"malformed", "{\"a\": 1,\n \"b\" 2}", "malformed JSON at line 2, column"},
        {"empty", "", "malformed JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(ParseJson<OrderedJson>(c.text, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_FALSE(ParseJson<nlohmann::json>(c.text, error)) << "the unordered kind holds the same limits";
    }
}

TEST(JsonTextTest, TextWithinTheLimitsIsRead) {
    std::string error;
    const auto deepest = ParseJson<OrderedJson>(Nested(kJsonMaxDepth, "[", "]"), error);
    ASSERT_TRUE(deepest) << error;
    // Brackets inside strings, escaped quotes included, are text, not nesting.
    const std::string brackets = "[\"" + std::string(200, '[') + "\\\"" + std::string(200, '{') + "\"]";
    // If the escaped quote were taken for the end of the string, the 200 braces after it would
    // count as nesting and break the limit.
    const auto quoted = ParseJson<OrderedJson>(brackets, error);
    ASSERT_TRUE(quoted) << error;
    // 200 + 1 + 200: the backslash of the escaped quote is not part of the value.
    EXPECT_EQ((*quoted)[0].get<std::string>().size(), 401u);
    // 4e-320 is below the smallest normal double, but it still has a subnormal value, so it must
    // not be refused as out of range.
    const auto largest = ParseJson<OrderedJson>("{\"big\": 1.7e308, \"small\": 4e-320}", error);
    ASSERT_TRUE(largest) << error;
    EXPECT_DOUBLE_EQ((*largest)["big"].get<double>(), 1.7e308);
}

TEST(JsonTextTest, RecordsHoldTheSameLimits) {
    struct Deep {
        int value = 0;
    };
    std::string error;
    Deep deep;
    // The callback does nothing, because the text has to be refused whatever the record would do
    // with it.
    EXPECT_FALSE(engine::record_json::Read(Nested(100'000, "{\"value\":", "}"), deep, error,
                                           [](const auto&, Deep&) {}));
    EXPECT_NE(error.find("nest deeper"), std::string::npos) << error;
    Deep kept{7};
    // This callback would overwrite the value, so the 7 that remains shows that nothing was
    // applied from the refused text.
    EXPECT_FALSE(engine::record_json::Read("{\"value\": 1e999}", kept, error, [](const auto& json, Deep& d) {
        d.value = json["value"].template get<int>();
    }));
    EXPECT_NE(error.find("1e999"), std::string::npos) << error;
    EXPECT_EQ(kept.value, 7);
}

class TextFileTest : public ::testing::Test {
  protected:
    TextFileTest() {
        folder = std::filesystem::path(testing::TempDir()) / "roomrun_text_file";
        std::filesystem::create_directories(folder);
    }
    ~TextFileTest() override { std::filesystem::remove_all(folder); }

    std::filesystem::path Write(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // file before the path is returned. Binary mode keeps the size exact.
        std::ofstream(folder / name, std::ios::binary) << text;
        return folder / name;
    }

    std::filesystem::path folder;
};

TEST_F(TextFileTest, ReadsWholeFilesUpToTheLimit) {
    std::string error;
    // The limit is inclusive: 1000 bytes pass here, and 1001 are refused in the next test.
    EXPECT_EQ(ReadTextFile(Write("exact", std::string(1000, 'x')), 1000, error), std::string(1000, 'x'));
    // An empty file is a successful read of empty text, not a failure.
    EXPECT_EQ(ReadTextFile(Write("empty", ""), 1000, error), "");
}

TEST_F(TextFileTest, RefusesWhatItCannotReadWhole) {
    struct Case {
        std::filesystem::path file;
        const char* reason;
    };
    const Case cases[] = {
        {Write("big", std::string(1001, 'x')), "larger than the limit of 1000 bytes"},
        // Endless: read only up to the limit.
        {"/dev/zero", "larger than the limit of 1000 bytes"},
        {folder / "missing", "does not exist or cannot be read"},
        {folder, "is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        std::string error;
        EXPECT_FALSE(ReadTextFile(c.file, 1000, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    EXPECT_EQ(engine::ByteSize(64 * 1024 * 1024), "64 MiB");
    // Half a MiB is shown in the smaller unit.
    EXPECT_EQ(engine::ByteSize(512 * 1024), "512 KiB");
}

}  // namespace

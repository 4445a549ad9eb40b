/*
 * Checks the JSON form of dates and the reading of top-level arrays. Dates go through their codec
 * to text and back under a fixed time zone, and must keep both ticks and kind. Arrays are read
 * into typed lists; if any element is wrong the whole list comes back empty and one error is
 * logged. The element record Prize gets its codec here, declared before RecordJson.h is included
 * and defined after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "extension/JsonDateTime.h"
#include "extension/JsonHelper.h"
#include "tests/support/LogCapture.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::RecordCodec;
using VornExtension::JsonDateTime;

// An element record of the arrays read below, with its codec defined in this file.
namespace json_helpers_test {
// Equality lets whole lists be compared. The default weight of 1 is what an element without that
// member ends up with.
struct Prize {
    std::string name;
    int weight = 1;
    bool operator==(const Prize&) const = default;
};
}  // namespace json_helpers_test

ROOMRUN_DECLARE_RECORD(json_helpers_test::Prize);

#include "engine/core/RecordJson.h"

ROOMRUN_RECORD(json_helpers_test::Prize, name, weight);

using json_helpers_test::Prize;

namespace {

// Puts the process in a time zone while it lives.
class ZoneGuard {
  public:
    explicit ZoneGuard(const char* zone) {
        // The value is copied, because the pointer from getenv may become invalid once setenv
        // changes the variable.
        if (const char* current = std::getenv("TZ")) saved_ = current;
        setenv("TZ", zone, 1);
        // Makes the C library take up the new TZ. The zone belongs to the whole process, so other
        // threads would see the change as well.
        tzset();
    }
    ~ZoneGuard() {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            // A variable that was not set is removed again and not left empty, since an empty TZ
            // is a setting of its own.
            unsetenv("TZ");
        }
        tzset();
    }

  private:
    std::optional<std::string> saved_;
};

}  // namespace

TEST(JsonDateTimeTest, StoresTheBinaryFormAndReadsBackTheSameInstant) {
    // Paris is one hour ahead of UTC in December and two in July, so the local values below cover
    // both offsets. The guard has to live through writing and reading, or the two could use
    // different zones.
    const ZoneGuard zone("Europe/Paris");
    for (const DateTime& value : {DateTime(2024, 12, 31, 23, 55, 0, DateTimeKind::Local),
                                  DateTime(2024, 7, 14, 12, 0, 0, DateTimeKind::Local),
                                  DateTime(2024, 7, 14, 12, 0, 0, DateTimeKind::Utc), DateTime::MinValue}) {
        SCOPED_TRACE(value.ToString());
        const std::string text = RecordCodec<JsonDateTime>::ToJson(JsonDateTime(value));
        EXPECT_EQ(text, "{\"value\":" + std::to_string(value.ToBinary()) + "}");
        JsonDateTime read;
        std::string error;
        ASSERT_TRUE(RecordCodec<JsonDateTime>::FromJson(text, read, error)) << error;
        const DateTime back = read;
        EXPECT_EQ(back.Ticks(), value.Ticks());
        EXPECT_EQ(back.Kind(), value.Kind());
    }
}

TEST(JsonDateTimeTest, DefaultAndMissingValueReadAsMinValue) {
    // Starts from another date, to show that a missing member resets the value to MinValue and
    // does not leave the old one.
    JsonDateTime read(DateTime(2024, 1, 1));
    std::string error;
    ASSERT_TRUE(RecordCodec<JsonDateTime>::FromJson("{}", read, error)) << error;
    EXPECT_EQ(static_cast<DateTime>(read), DateTime::MinValue);
    EXPECT_FALSE(RecordCodec<JsonDateTime>::FromJson(R"({"value": "soon"})", read, error));
    EXPECT_NE(error.find("\"value\""), std::string::npos);
}

TEST(JsonHelperTest, WrapsTheTextAsTheArrayMember) {
    EXPECT_EQ(JsonHelper::Wrap("[1]"), "{ \"array\": [1]}");
    EXPECT_EQ(RecordCodec<JsonHelper::Wrapper<int>>::ToJson({{1, 2}}), R"({"array":[1,2]})");
}

TEST(JsonHelperTest, ReadsTopLevelArraysOfRecordsAndValues) {
    // The second element has no weight and gets the default of 1.
    EXPECT_EQ(JsonHelper::getJsonArray<Prize>(R"([{"name": "coin", "weight": 5}, {"name": "hat"}])"),
              (std::vector<Prize>{{"coin", 5}, {"hat", 1}}));
    EXPECT_EQ(JsonHelper::getJsonArray<int>(" [3, -1, 2] "), (std::vector<int>{3, -1, 2}));
    EXPECT_EQ(JsonHelper::getJsonArray<std::string>(R"(["a", "b"])"), (std::vector<std::string>{"a", "b"}));
    // A whole number is accepted where a float is expected: 2 reads as 2.0.
    EXPECT_EQ(JsonHelper::getJsonArray<float>("[0.5, 2]"), (std::vector<float>{0.5f, 2.f}));
    EXPECT_TRUE(JsonHelper::getJsonArray<Prize>("[]").empty());

    const JsonHelper::Wrapper<Prize> wrapper{{{"gem", 2}}};
    JsonHelper::Wrapper<Prize> read;
    std::string error;
    ASSERT_TRUE(RecordCodec<JsonHelper::Wrapper<Prize>>::FromJson(
        RecordCodec<JsonHelper::Wrapper<Prize>>::ToJson(wrapper), read, error))
        << error;
    EXPECT_EQ(read.array, wrapper.array);
}

TEST(JsonHelperTest, TextThatIsNoArrayGivesAnEmptyListAndAnError) {
    struct Case {
        const char* text;
        const char* reasonFragment;
    };
    // Elements are numbered from 0, so "element 1" is the second one. In those two cases the first
    // element is valid, yet it is not returned either.
    const Case cases[] = {
        {"", "malformed JSON"},
        {"[1, 2", "malformed JSON"},
        {R"({"name": "coin"})", "expected an array, found object"},
        {"null", "expected an array, found null"},
        {R"([{"name": "coin"}, {"weight": "heavy"}])", "element 1: member \"weight\""},
        {R"([{"name": "coin"}, 3])", "element 1: expected a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each text, so that the count of one error belongs to this text alone.
        LogCapture log;
        EXPECT_TRUE(JsonHelper::getJsonArray<Prize>(c.text).empty());
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_TRUE(log.HasError("JsonHelper::getJsonArray")) << log.Errors()[0];
        EXPECT_TRUE(log.HasError(c.reasonFragment)) << log.Errors()[0];
    }
    // All of these are valid JSON but hold no int: numbers are not cut to fit, as 1.5 shows,
    // 3000000000 is above the largest 32-bit value of 2147483647, and strings and booleans are not
    // converted.
    for (const char* text : {"[1.5]", "[\"1\"]", "[3000000000]", "[true]", "[1e39]", "[-1e300]"}) {
        LogCapture log;
        EXPECT_TRUE(JsonHelper::getJsonArray<int>(text).empty()) << text;
        EXPECT_EQ(log.Errors().size(), 1u) << text;
    }
}

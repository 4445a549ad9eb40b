#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "api/sheets/SheetReader.h"
#include "engine/core/Engine.h"
#include "sdk/sheets/SheetsService.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/net/TickUntil.h"
#include "tests/support/LogCapture.h"

using API::SheetData;
using API::SheetReader;

namespace {

constexpr const char* kApiKey = "AIzaSyQ-Sheet_Key-0123456789abcdefghijk";

// A values endpoint on loopback: the sheet ID in the path picks the answer.
class SheetReaderTest : public ::testing::Test {
  protected:
    SheetReaderTest() {
        server.Server().Get(R"(/v4/spreadsheets/([^/]+)/values/(.+))",
                            [this](const httplib::Request& request, httplib::Response& response) {
                                receivedKey = request.get_param_value("key");
                                const Answer& answer = answers.at(request.matches[1]);
                                response.status = answer.status;
                                response.set_content(answer.body, "application/json");
                            });
        sdk::SheetsSettings settings;
        settings.baseUrl = server.Url("");
        settings.apiKey = kApiKey;
        sdk::SheetsService::Configure(settings);
    }
    // Reads the sheet and returns what the callback got, if it was called.
    std::optional<SheetData> Read(const std::string& sheetId) {
        std::optional<SheetData> got;
        const engine::AsyncOperation read =
            SheetReader::ReadFromSheet(sheetId, "Config", [&](const SheetData& data) { got = data; });
        EXPECT_TRUE(TickUntil(engine, [&] { return read.IsDone(); }));
        return got;
    }

    struct Answer {
        int status;
        std::string body;
    };
    std::map<std::string, Answer> answers;
    std::string receivedKey;
    LoopbackServer server;
    engine::Engine engine;
    LogCapture log;
};

TEST_F(SheetReaderTest, LinkIsTheValuesAddressWithNothingEscaped) {
    EXPECT_EQ(SheetReader::GetLink("K", "S", "Sheet 1!A1:C9"),
              server.Url("/v4/spreadsheets/S/values/Sheet 1!A1:C9?key=K"));
}

TEST_F(SheetReaderTest, RowsAnswerKeyValueLookups) {
    answers["S1"] = {200, R"({"range":"Config!A1:D6","majorDimension":"ROWS","values":[
        ["  coin ", " 10 "], ["skins", "a", " b ", "c"], ["short"], ["skins", "d", "e"],
        ["pair", "x"], ["pair", "y", "z"]]})"};
    const std::optional<SheetData> data = Read("S1");
    ASSERT_TRUE(data);
    EXPECT_EQ(receivedKey, kApiKey);
    EXPECT_EQ(data->range, "Config!A1:D6");
    EXPECT_EQ(data->majorDimension, "ROWS");
    EXPECT_EQ(data->GetValue("coin"), "10");
    EXPECT_EQ(data->GetValue("skins"), "a");
    EXPECT_EQ(data->GetValue("pair"), "x");
    EXPECT_EQ(data->GetValue("Coin"), "");
    EXPECT_EQ(data->GetValue("short"), "");
    EXPECT_EQ(data->GetValues("skins"), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    // A two-cell row is a single value, not a list.
    EXPECT_EQ(data->GetValues("pair"), (std::vector<std::string>{"y", "z"}));
    EXPECT_TRUE(data->GetValues("coin").empty());
    EXPECT_TRUE(data->GetValues("missing").empty());
    EXPECT_TRUE(log.HasLine("<color=#FFEB04>[Sheet value]   coin :  10 </color>"));
    EXPECT_TRUE(
        log.HasLine("Requested data from: " + server.Url("/v4/spreadsheets/S1/values/Config?key=***")));
}

TEST_F(SheetReaderTest, EmptyRangeReadsAsNoRows) {
    answers["S1"] = {200, R"({"range":"Config!A1:B2","majorDimension":"ROWS"})"};
    const std::optional<SheetData> data = Read("S1");
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->values.empty());
    EXPECT_EQ(data->GetValue("coin"), "");
}

TEST_F(SheetReaderTest, FailedReadCallsNothingAndSaysWhy) {
    const std::pair<Answer, std::string> cases[] = {
        {{404, R"({"error":{"code":404,"message":"Requested entity was not found."}})"}, "HTTP 404"},
        {{200, "<html>busy</html>"}, "not a JSON object"},
        {{200, R"([["k","v"]])"}, "not a JSON object"},
        {{200, R"({"values":[["k",1]]})"}, "cell 2 of row 1"},
        {{200, R"({"values":["k","v"]})"}, "row 1 of \"values\""},
        {{200, R"({"range":3,"values":[]})"}, "\"range\" is not a string"},
    };
    for (const auto& [answer, why] : cases) {
        answers["bad"] = answer;
        EXPECT_FALSE(Read("bad")) << answer.body;
        EXPECT_TRUE(log.HasError(why)) << why;
    }
    EXPECT_FALSE(log.HasLine("[Sheet value]"));
    EXPECT_FALSE(log.HasLine("Requested data from"));
}

}  // namespace

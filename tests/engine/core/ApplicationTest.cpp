#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "tests/support/LogCapture.h"

namespace {

TEST(Application, OpensOnlyWebAddressesAndLogsNoQuery) {
    engine::Engine engine;
    LogCapture log;
    EXPECT_FALSE(engine::Application::OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(engine::Application::OpenURL("https://example.org/a b"));
    EXPECT_TRUE(log.HasError("only http(s)"));
    // Headless runs only log the address, and never its query.
    EXPECT_FALSE(engine::Application::OpenURL("https://sheets.example.org/v4?key=SECRET"));
    EXPECT_TRUE(log.HasLine("https://sheets.example.org/v4?"));
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
}

}  // namespace

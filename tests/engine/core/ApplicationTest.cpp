/*
 * Checks which addresses OpenURL turns down and that secrets in a query do not reach the log.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "tests/support/LogCapture.h"

namespace {

TEST(Application, OpensOnlyWebAddressesAndLogsNoKeys) {
    engine::Engine engine;
    LogCapture log;
    EXPECT_FALSE(engine::Application::OpenURL("file:///etc/passwd"));
    // The scheme is allowed here, but the space in the address is not.
    EXPECT_FALSE(engine::Application::OpenURL("https://example.org/a b"));
    EXPECT_TRUE(log.HasError("only http(s)"));
    // Headless runs only log the address, with keys and tokens masked.
    EXPECT_FALSE(engine::Application::OpenURL("https://sheets.example.org/v4?range=A1&key=SECRET&x=1"));
    EXPECT_FALSE(engine::Application::OpenURL("https://example.org/?access_token=SECRET#top"));
    EXPECT_TRUE(log.HasLine("https://sheets.example.org/v4?range=A1&key=***&x=1"));
    EXPECT_TRUE(log.HasLine("https://example.org/?access_token=***#top"));
    // Goes over the whole log, since a masked line does not rule out a second one with the raw
    // key.
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
}

}  // namespace

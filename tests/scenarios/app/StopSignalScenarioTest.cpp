// SIGTERM and SIGINT end the game cleanly from the start of the process, even while it waits for an input
// script or a config that a pipe has not delivered yet.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/scenarios/app/Launch.h"

namespace {

namespace fs = std::filesystem;

std::string ReadOutput(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(StopSignalScenario, AStopWhileAPipeIsAwaitedEndsTheRunCleanly) {
    const fs::path work = fs::temp_directory_path() / ("roomrun-stop-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    for (const char* option : {"--input-script", "--config"}) {
        for (const int signal : {SIGTERM, SIGINT}) {
            const std::string name = std::string(option) + " " + strsignal(signal);
            const fs::path pipe = work / "pipe";
            fs::remove(pipe);
            ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
            const fs::path output = work / "output.txt";
            const pid_t game = LaunchRoomrun({"--headless", "--frames", "600", "--data-dir",
                                              (work / "data").string(), option, pipe.string()},
                                             output);
            ASSERT_GT(game, 0);
            // Opening the writing end waits until the game has opened the pipe to read it; the pipe then
            // stays open and silent, as a slow writer's would.
            const int writer = open(pipe.c_str(), O_WRONLY);
            ASSERT_GE(writer, 0);
            kill(game, signal);
            const LaunchEnd end = WaitForRoomrun(game);
            close(writer);
            EXPECT_EQ(end.signal, 0) << name << ": the game was ended by the signal instead of stopping\n"
                                     << ReadOutput(output);
            EXPECT_EQ(end.exitCode, 0) << name << "\n" << ReadOutput(output);
        }
    }
    fs::remove_all(work);
}

}  // namespace

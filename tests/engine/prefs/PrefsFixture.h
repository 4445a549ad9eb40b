/*
 * Gives each test an empty folder, a store path inside it and a list of the errors logged
 * meanwhile. Static engine state is reset before and after each test, since PlayerPrefs would
 * otherwise carry an open file into the next one.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Subscription.h"
#include "engine/prefs/PlayerPrefs.h"

// A private folder per test for store files, and the error lines logged while the test runs.
class PrefsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::StaticReset::ResetAll();
        engine::Log::SetQuiet(true);
        logged = engine::Log::OnLine.Add([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
        // The counter separates tests within one process, and the process id separates test
        // programs running side by side.
        static int created = 0;
        dir = std::filesystem::temp_directory_path() /
              ("roomrun-prefs-" + std::to_string(getpid()) + "-" + std::to_string(++created));
        // A crashed run whose process id is used again may have left files here.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        file = dir / "prefs.db";
    }

    void TearDown() override {
        // Resetting first closes the store, so its files are not in use when the folder is
        // removed.
        engine::StaticReset::ResetAll();
        engine::Log::SetQuiet(false);
        std::filesystem::remove_all(dir);
    }

    static std::string ReadBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
        // The temporary stream is closed at the end of the statement, so the bytes can be read or
        // opened on the next line.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    std::filesystem::path dir;
    std::filesystem::path file;
    std::vector<std::string> errors;
    // Holds the log handler, which captures this fixture and so must not outlive it.
    engine::Subscription logged;
};

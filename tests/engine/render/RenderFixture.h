#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/ModuleTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "tests/support/TestWorld.h"

// The test world with the renderer's types and hooks installed, and an empty content folder of its own.
class RenderFixture : public ::testing::Test, public TestWorld {
  protected:
    RenderFixture() {
        engine::RegisterModuleTypes();
        engine::RenderSystem::Install(engine);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        contentRoot = std::filesystem::path(::testing::TempDir()) / "render_content" /
                      (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(contentRoot);
        std::filesystem::create_directories(contentRoot);
        engine::Resources::SetRoot(contentRoot);
    }

    // Writes a content file (path with its extension, relative to the content root).
    void WriteContent(const std::string& path, const std::string& bytes) {
        const std::filesystem::path file = contentRoot / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    std::filesystem::path contentRoot;
};

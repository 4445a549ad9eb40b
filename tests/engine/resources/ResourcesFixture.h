#pragma once
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "tests/engine/resources/ResourceTestTypes.h"
#include "tests/support/TestWorld.h"

// The test world with the test types registered and the catalogue on the fixture content.
class ResourcesFixture : public ::testing::Test, public TestWorld {
  protected:
    ResourcesFixture() {
        resources_test::RegisterTestTypes();
        resources_test::Recorder::log = &events;
        engine::Resources::SetRoot(std::string(ROOMRUN_TEST_DATA_DIR) + "/content/valid");
    }
    ~ResourcesFixture() override { resources_test::Recorder::log = nullptr; }
};

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace {

// Every static of the game belongs to the one running engine: a second one would share and then reset
// them under the first.
TEST(EngineDeathTest, ASecondEngineWhileOneRunsAborts) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    engine::Engine running;
    EXPECT_DEATH(engine::Engine second, "a second engine is made while one runs");
}

}  // namespace

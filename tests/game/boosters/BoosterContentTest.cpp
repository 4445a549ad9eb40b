/*
 * Checks that booster settings which cannot play are logged as errors that say where they are: an
 * asset by its path, a manager by its object's name.
 */
#include <gtest/gtest.h>

#include "engine/app/ModuleTypes.h"
#include "engine/resources/Resources.h"
#include "game/GameTypes.h"
#include "game/boosters/BoosterManagerP.h"
#include "game/boosters/BoosterP.h"
#include "tests/support/TestWorld.h"

namespace {

class BoosterContentTest : public ::testing::Test, public TestWorld {
  protected:
    BoosterContentTest() {
        engine::Resources::SetRoot(ROOMRUN_TEST_DATA_DIR "/game");
        engine::RegisterModuleTypes();
        RegisterGameTypes();
    }
};

TEST_F(BoosterContentTest, ValuesThatCannotPlayAreReportedWithWhereTheyAre) {
    // The asset is still handed out; a bad value is reported, not refused.
    EXPECT_NE(engine::Resources::LoadAsset<BoosterP>("Datas/Boosters/Instant"), nullptr);
    EXPECT_TRUE(log.HasError("Datas/Boosters/Instant: TimeUse is 0"));

    auto* manager = Object("Boosters")->AddComponent<BoosterManagerP>();
    // Set before the first frame, after which the error is expected.
    manager->fallVelocityHelp = 2.f;
    engine.Tick();
    EXPECT_TRUE(log.HasError("BoosterManagerP 'Boosters': fallVelocityHelp is 2 m/s"));
}

}  // namespace

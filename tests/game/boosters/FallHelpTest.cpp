#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/boosters/BoosterManagerP.h"
#include "game/data/VehicleDataP.h"
#include "game/flow/FlyVehicleDelays.h"
#include "game/flow/Services.h"
#include "game/flow/WorldLoader.h"
#include "game/player/CharacterGraphicP.h"
#include "game/player/PlayerP.h"
#include "tests/game/boosters/BoosterWorld.h"

namespace {

// The player drops through the void for as long as a test runs, so every frame past the first second is
// a fast fall. The offers pick from a vehicle that does not fly, so a taken offer does not end the fall.
class FallHelpTest : public BoosterWorld {
  protected:
    FallHelpTest() {
        hoverBike = Load<VehicleDataP>("Datas/Vehicles/HoverBike");
        boosters->flyVehicles = {hoverBike};
    }

    void Drop() { floor->gameObject().SetActive(false); }
    bool FallingFast() const { return player->Velocity().y < FallVelocityHelp; }
    // Runs until the next offer and returns the game seconds since `since`.
    float WaitForOffer(float since) {
        const size_t offered = services.Gifts().size();
        EXPECT_TRUE(RunUntil([&] { return services.Gifts().size() > offered; }, 60 * 200));
        return engine::Time::GameTime() - since;
    }

    std::shared_ptr<VehicleDataP> hoverBike;
};

TEST_F(FallHelpTest, TheFirstFastFallIsOfferedAVehicleAtOnceUnlessInsideABlockArea) {
    boosters->SetBlockCount(1);
    Drop();
    ASSERT_TRUE(RunUntil([&] { return FallingFast(); }, 120));
    RunSeconds(3.0);
    EXPECT_TRUE(services.Gifts().empty()) << "a block area holds the offers back";

    boosters->SetBlockCount(0);
    engine.Tick();
    EXPECT_EQ(services.Gifts(), std::vector<std::string>{hoverBike->ID})
        << "the gate was open from the start";
    EXPECT_EQ(services.Screens(), (std::vector<std::string>{"Open GiftGUIP", "Close GiftGUIP"}));
    EXPECT_FALSE(boosters->isShowingAds) << "the declined offer closed";
    EXPECT_FALSE(graphic->HasVehicle());
}

TEST_F(FallHelpTest, AWorldLoadEndsEveryBlockArea) {
    boosters->SetBlockCount(2);
    WorldLoader::OnLoadedNewWorld.Invoke();
    EXPECT_EQ(boosters->BlockCount(), 0);
}

TEST_F(FallHelpTest, NoOfferWhileStandingOrDead) {
    RunSeconds(2.0);
    EXPECT_TRUE(services.Gifts().empty());
    player->Die(true);
    Drop();
    ASSERT_TRUE(RunUntil([&] { return FallingFast(); }, 120)) << "the dead body falls";
    RunSeconds(2.0);
    EXPECT_TRUE(services.Gifts().empty());
}

// The offers' waits with the remote delays of the case: after each declined offer the first delay plus
// one increase more than before; after a taken one the first delay alone.
struct DelaysCase {
    std::string name;
    bool remote;
    FlyVehicleDelays delays;
};

void PrintTo(const DelaysCase& c, std::ostream* out) {
    *out << c.name;
}

class FallHelpDelaysTest : public FallHelpTest, public ::testing::WithParamInterface<DelaysCase> {
  protected:
    FallHelpDelaysTest() {
        // Handed in once the manager has started, as a remote fetch that completes later: the offers read
        // the delays when they are made.
        if (GetParam().remote) Services::SetFlyVehicleDelaysSource([] { return GetParam().delays; });
    }
};

TEST_P(FallHelpDelaysTest, DeclinedOffersWaitLongerAndATakenOneResetsTheWait) {
    const FlyVehicleDelays delays = GetParam().delays;
    const auto waitAfter = [&](int shown) {
        return delays.TimeDelayShowFlyVehicle +
               delays.TimeDelayShowFlyVehicleIncrease * static_cast<float>(shown);
    };
    Drop();
    WaitForOffer(engine::Time::GameTime());
    float offered = engine::Time::GameTime();
    for (int shown = 1; shown <= 3; ++shown) {
        if (shown == 3) services.AnswerGifts(true);
        EXPECT_NEAR(WaitForOffer(offered), waitAfter(shown), FrameTolerance)
            << "after " << shown << " offers";
        offered = engine::Time::GameTime();
    }
    EXPECT_EQ(graphic->CurrentVehicle(), hoverBike.get()) << "the taken offer equipped the vehicle";
    EXPECT_EQ(boosters->timeShowFly, 0);

    services.AnswerGifts(false);
    EXPECT_NEAR(WaitForOffer(offered), waitAfter(0), FrameTolerance) << "after the taken offer";
    EXPECT_EQ(services.Gifts().size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(Delays, FallHelpDelaysTest,
                         ::testing::Values(DelaysCase{"Defaults", false, {}},
                                           DelaysCase{"Remote",
                                                      true,
                                                      {.TimeDelayShowFlyVehicle = 10.f,
                                                       .TimeDelayShowFlyVehicleIncrease = 5.f}}),
                         [](const ::testing::TestParamInfo<DelaysCase>& info) { return info.param.name; });

}  // namespace

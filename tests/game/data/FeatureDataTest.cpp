/*
 * Loads shop lists, a vehicle and a pair of linked features from the data fixtures and checks how
 * unlocking and owning spread between them. Handlers on three static signals write into one event
 * log, so a test can compare the order of notices across signals as well as their content. The
 * flags behind unlocking and owning are read back from the preferences store by key, which ties
 * the tests to the exact key names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/TypeRegistry.h"
#include "game/data/HatDataP.h"
#include "game/data/ListShopDataP.h"
#include "game/data/LockedFeatureData.h"
#include "game/data/SkinDataP.h"
#include "game/data/VehicleDataP.h"
#include "tests/game/data/GameDataFixture.h"
#include "tests/support/ServiceRecorder.h"

using engine::PlayerPrefs;

namespace {

class FeatureDataTest : public GameDataFixture {
  protected:
    // Call this just before the action under test: it hears only what is raised from then on.
    void RecordFeatureEvents() {
        recorded.push_back(LockedFeatureData::OnUnlocked.Add(
            [this](const std::string& id) { events.Record("unlocked " + id); }));
        recorded.push_back(
            LockedFeatureData::OnOwned.Add([this](const std::string& id) { events.Record("owned " + id); }));
        recorded.push_back(ListShopDataP::OnChangeUsing.Add([this](const std::string& list, ShopDataP* data) {
            events.Record("using " + list + " " + data->ID);
        }));
    }

    // Keeps the subscriptions with the fixture, whose address the handlers capture.
    std::vector<engine::Subscription> recorded;
};

TEST_F(FeatureDataTest, FixturesLoadWithEveryFieldRegistered) {
    EXPECT_TRUE(engine::TypeRegistry::Verify());
    const auto skins = Load<ListShopDataP>("Datas/_List/Skins");
    const auto hats = Load<ListShopDataP>("Datas/_List/Hats");
    const auto jetpack = Load<VehicleDataP>("Datas/Vehicles/Jetpack");
    ASSERT_TRUE(skins && hats && jetpack);
    ASSERT_EQ(skins->Datas.size(), 3u);
    const auto blue = std::dynamic_pointer_cast<SkinDataP>(skins->GetData("blue"));
    ASSERT_NE(blue, nullptr);
    // This compares pointers: the entry's link back to its list must resolve to the very object
    // the load returned, not to an equal copy. The cap below is checked in the same way across two
    // lists.
    EXPECT_EQ(blue->Manager, skins);
    EXPECT_EQ(blue->TotalUnlockProgress, 4);
    ASSERT_EQ(blue->FeaturesToOwn.size(), 1u);
    EXPECT_EQ(blue->FeaturesToOwn[0], hats->GetData("cap"));
    EXPECT_EQ(std::dynamic_pointer_cast<HatDataP>(hats->GetData("shades"))->Slot, HatSlot::Glass);
    EXPECT_EQ(jetpack->Type, VehicleType::Jetpack);
    EXPECT_EQ(jetpack->Slot, VehicleSlot::Jetpack);
    EXPECT_TRUE(jetpack->IsFly);
    EXPECT_EQ(jetpack->TimeUse, 30);
    // The streamed message is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(FeatureDataTest, FlagsReadTheirDefaultsUntilStoredAndLockReturnsToTheDefault) {
    const auto skins = Load<ListShopDataP>("Datas/_List/Skins");
    const auto red = skins->GetData("red");
    const auto green = skins->GetData("green");
    EXPECT_TRUE(red->IsUnlocked());
    EXPECT_TRUE(red->IsOwned());
    EXPECT_FALSE(green->IsUnlocked());

    // Lock goes back to the authored default rather than to false, so red still reads as unlocked
    // here while green, locked by default, reads as locked below.
    red->Lock();
    EXPECT_TRUE(red->IsUnlocked()) << "unlocked by default stays unlocked";
    green->Unlock();
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(PlayerPrefs::GetInt("FEATURE_UNLOCKED_green", -1), 1);
    green->Lock();
    EXPECT_FALSE(green->IsUnlocked());

    // A stored 0 wins over the default, under which red was owned a moment ago.
    red->SetIsOwned(false);
    EXPECT_EQ(PlayerPrefs::GetInt("FEATURE_OWNED_red", -1), 0);
    EXPECT_FALSE(red->IsOwned());
}

TEST_F(FeatureDataTest, OwningUnlocksFirstThenCascadesAndPutsShopEntriesInUse) {
    const auto skins = Load<ListShopDataP>("Datas/_List/Skins");
    const auto hats = Load<ListShopDataP>("Datas/_List/Hats");
    RecordFeatureEvents();
    // The recorder has to exist before Own runs to catch the ownership reports.
    ServiceRecorder services;

    skins->GetData("blue")->Own();

    // Blue's owned notice comes after its whole cascade, so the cap is already owned and in use by
    // the time blue is reported.
    const std::vector<std::string> expected = {
        "unlocked blue",  "unlocked green",  // blue's own unlock, then its FeaturesToUnlock
        "unlocked cap",   "owned cap",       // FeaturesToOwn: the cap runs the whole algorithm
        "using hats cap", "owned blue",     "using skins blue",
    };
    EXPECT_EQ(events.Events(), expected);
    EXPECT_EQ(services.Events(), (std::vector<std::string>{"own (id=cap)", "own (id=blue)"}))
        << "each shop entry reports its own ownership";
    // Green is reached through the unlock list alone, so it ends unlocked but not owned.
    EXPECT_TRUE(skins->GetData("green")->IsUnlocked());
    EXPECT_FALSE(skins->GetData("green")->IsOwned());
    EXPECT_TRUE(hats->GetData("cap")->IsOwned());
    EXPECT_EQ(PlayerPrefs::GetString("using_item_skins"), "blue");
    EXPECT_EQ(PlayerPrefs::GetString("using_item_hats"), "cap");
}

TEST_F(FeatureDataTest, OwningAnUnlockedFeatureRaisesNoUnlockAndUnlockDoesNotCascade) {
    const auto skins = Load<ListShopDataP>("Datas/_List/Skins");
    RecordFeatureEvents();

    // Unlock on its own leaves green locked, although owning blue would unlock it too.
    skins->GetData("blue")->Unlock();
    EXPECT_FALSE(skins->GetData("green")->IsUnlocked());
    // Drops blue's unlock notice so that the comparison below sees red's events alone.
    events.Clear();

    skins->GetData("red")->Own();
    EXPECT_EQ(events.Events(), (std::vector<std::string>{"owned red", "using skins red"}));
}

// Left owns right and right owns left. Left unlocks, then right unlocks and tries to own left
// again; that second visit is reported and cut short, so right finishes first and left after it.
// No "using" event appears because these are plain features, not shop entries.
TEST_F(FeatureDataTest, ACycleInTheOwnCascadeEndsWithAnErrorAndOwnsBoth) {
    const auto left = Load<LockedFeatureData>("Datas/Cycle/Left");
    // Entry 1 is the second in the list, counted from zero; entry 0 is the real link to right.
    ASSERT_TRUE(log.HasError("/FeaturesToOwn/1: the entry is empty")) << "the null entry is reported";
    RecordFeatureEvents();

    left->Own();

    EXPECT_TRUE(log.HasError("'left' (Datas/Cycle/Left) is owned again by its own cascade"));
    EXPECT_EQ(events.Events(),
              (std::vector<std::string>{"unlocked left", "unlocked right", "owned right", "owned left"}));
    EXPECT_TRUE(left->IsOwned());
    EXPECT_TRUE(left->FeaturesToOwn[0]->IsOwned());
}

}  // namespace

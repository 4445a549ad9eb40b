/*
 * Presses a vehicle button on a started game and checks that the character wears the vehicle only
 * after a video watched to its end. SetUp builds the button and its vehicle data in code; the
 * service recorder plays the video's outcome and keeps the placement asked for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/data/VehicleDataP.h"
#include "game/gui/VehicleButton.h"
#include "game/player/CharacterGraphicP.h"
#include "game/player/PlayerP.h"
#include "tests/game/gui/InGameFixture.h"

namespace {

// The jetpack button on a started game: the player's character wears what a watched video grants.
class VehicleButtonTest : public InGameFixture {
  protected:
    void SetUp() override {
        StartGame();
        engine::GameObject* object = Object("JetpackButton");
        object->AddComponent<engine::RectTransform>();
        vehicleButton = object->AddComponent<VehicleButton>();
        vehicleButton->button = object->AddComponent<engine::Button>();
        jetpack = std::make_shared<VehicleDataP>();
        jetpack->ID = "test_jetpack";
        jetpack->TimeUse = 10;
        vehicleButton->wingData = jetpack;
        // The button and the vehicle are assigned before this first frame, so the component finds
        // them when it runs.
        engine.Tick();
    }

    VehicleButton* vehicleButton = nullptr;
    std::shared_ptr<VehicleDataP> jetpack;
};

TEST_F(VehicleButtonTest, AWatchedVideoEquipsTheVehicleAndAClosedOneDoesNothing) {
    // The closed video goes first: after a watched one the jetpack could still be worn, and the
    // null check would say nothing about the early close.
    for (const bool watched : {false, true}) {
        services.Clear();
        services.WatchVideos(watched);
        vehicleButton->button->onClick();
        EXPECT_EQ(services.RewardedVideos(), std::vector<std::string>{VehicleButton::Placement});
        EXPECT_EQ(Player()->Graphic()->CurrentVehicle(), watched ? jetpack.get() : nullptr)
            << (watched ? "watched" : "closed early");
    }
    vehicleButton->wingData = nullptr;
    EXPECT_EQ(vehicleButton->ContentProblems().size(), 1u) << "a button without a vehicle is named";
}

}  // namespace

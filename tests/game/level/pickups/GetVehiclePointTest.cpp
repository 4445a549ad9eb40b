/*
 * Follows one vehicle point through taking, removing, swapping and running out of vehicles, to
 * show that it is hidden exactly while the player rides the vehicle it offers. Apart from the
 * first entry, the changes are made on the player's graphic directly, so the point must follow the
 * vehicle in use and not just its own gift.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/VehicleDataP.h"
#include "game/level/pickups/GetVehiclePointP.h"
#include "game/player/CharacterGraphicP.h"
#include "tests/game/level/pickups/PickupWorld.h"

namespace {

using GetVehiclePointTest = PickupWorld;

TEST_F(GetVehiclePointTest, ThePointIsHiddenWhileItsVehicleIsInUse) {
    auto* point = Place("Prefabs/Pickups/VehiclePoint", {0.f, 0.f, 6.f})->GetComponent<GetVehiclePointP>();
    point->currentVehicle = Load<VehicleDataP>("Datas/Vehicles/Jetpack");
    const auto hoverBike = Load<VehicleDataP>("Datas/Vehicles/HoverBike");
    engine.Tick();
    EXPECT_EQ(point->modelParent->ChildCount(), 1) << "the vehicle's model stands on the pedestal";

    services.AnswerGifts(true);
    Enter(point->gameObject());
    EXPECT_EQ(graphic->CurrentVehicle(), point->currentVehicle.get());
    EXPECT_FALSE(point->gameObject().ActiveSelf());

    // The player steps away before the point comes back, so its return cannot count as a new
    // entry, which would be granted at once while gifts are still answered with true.
    Leave();
    graphic->RemoveVehicle();
    EXPECT_TRUE(point->gameObject().ActiveSelf());
    graphic->SetVehicle(hoverBike.get());
    EXPECT_TRUE(point->gameObject().ActiveSelf()) << "another vehicle leaves the point in place";
    graphic->SetVehicle(point->currentVehicle.get());  // the same vehicle, from the fall-help offer
    EXPECT_FALSE(point->gameObject().ActiveSelf());
    // One second more than the vehicle's TimeUse, so it ends by its own timer and not by
    // RemoveVehicle.
    RunSeconds(point->currentVehicle->TimeUse + 1.0);
    EXPECT_FALSE(graphic->HasVehicle());
    EXPECT_TRUE(point->gameObject().ActiveSelf()) << "back once the vehicle's time is over";
}

}  // namespace

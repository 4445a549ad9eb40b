/*
 * Moves the player into a tracking volume three times and checks that each arrival sends one
 * player_enter event carrying the volume's eventName as the location.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/level/pickups/PlayerEnterTracking.h"
#include "tests/game/level/pickups/PickupWorld.h"

namespace {

using PlayerEnterTrackingTest = PickupWorld;

TEST_F(PlayerEnterTrackingTest, EveryEntryIsReportedWithTheLocationTeleportsIncluded) {
    engine::GameObject* volume = Place("Prefabs/Pickups/TrackingVolume", {0.f, 0.f, 8.f});
    volume->GetComponent<PlayerEnterTracking>()->eventName = "lava_room";
    engine.Tick();

    player->SetPosition(volume->transform().Position(), engine::IdentityRotation);
    // Several frames pass after each placement so that the entry or exit is noticed before the
    // player is moved again.
    engine.RunFrames(3);
    Leave();
    player->SetPosition(volume->transform().Position(), engine::IdentityRotation);
    engine.RunFrames(3);
    // A teleport within the volume: the player leaves and arrives again.
    player->SetPosition(volume->transform().Position() + engine::Vector3{1.f, 0.f, 0.f},
                        engine::IdentityRotation);
    engine.RunFrames(3);

    // Three equal events: the first arrival, the one after Leave() and the 1 m teleport inside the
    // volume.
    const std::string sent = "player_enter (location=lava_room)";
    EXPECT_EQ(services.Events("player_enter"), (std::vector<std::string>{sent, sent, sent}));
}

}  // namespace

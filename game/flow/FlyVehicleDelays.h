#pragma once

// The timing of the flying-vehicle offer that the publisher may change remotely (AppRemoteDatas), in
// seconds of game time; these defaults stand until the services layer hands in the remote values.
struct FlyVehicleDelays {
    // The wait after an offer that was taken.
    float TimeDelayShowFlyVehicle = 30.f;
    // Added to that wait for each offer shown since the last one taken.
    float TimeDelayShowFlyVehicleIncrease = 30.f;
};

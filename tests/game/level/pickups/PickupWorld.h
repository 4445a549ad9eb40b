#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "tests/game/boosters/BoosterWorld.h"

// The booster world with the game's pickup prefabs to place along +z, away from the player's start at the
// origin, and the player walking in and out of them (placed, as a teleport does).
class PickupWorld : public BoosterWorld {
  protected:
    // A copy of the content prefab standing at `position`; it starts on the next frame.
    static engine::GameObject* Place(const std::string& prefab, const engine::Vector3& position) {
        engine::GameObject* copy = engine::Instantiate(*engine::Resources::LoadPrefab(prefab));
        copy->transform().SetPosition(position);
        return copy;
    }

    // The player stands on the pickup (on top of a pedestal) for a few frames.
    void Enter(const engine::GameObject& pickup) {
        player->SetPosition(pickup.transform().Position() + engine::Vector3{0.f, PedestalTop, 0.f},
                            engine::IdentityRotation);
        engine.RunFrames(3);
    }
    void Leave() {
        player->SetPosition(engine::Vector3{0.f}, engine::IdentityRotation);
        engine.RunFrames(3);
    }

    // Metres: the top of the gift points' pedestals.
    static constexpr float PedestalTop = 0.31f;
};

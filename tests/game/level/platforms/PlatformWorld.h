#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/flow/GameplayManagerP.h"
#include "game/player/PlayerP.h"
#include "tests/game/player/support/PlayerWorld.h"

// A player at home under a gameplay manager, standing on the floor at the origin, with what the level
// objects of these tests are built from: markers, solid boxes and trigger volumes.
class PlatformWorld : public ::testing::Test, public PlayerWorld {
  protected:
    PlatformWorld() {
        engine::PlayerPrefs::DeleteAll();
        gameplay = engine::GameObject::Create("Gameplay")->AddComponent<GameplayManagerP>();
        // Only its transform, the player's home, is used here; it never starts a session.
        gameplay->SetEnabled(false);
        AddPlayer(&gameplay->transform());
        gameplay->player = engine::Ref<PlayerP>(player);
        engine.RunFrames(5);
    }

    // Markers at the given world positions.
    static std::vector<engine::Ref<engine::Transform>> Markers(
        const std::vector<engine::Vector3>& positions) {
        std::vector<engine::Ref<engine::Transform>> markers;
        for (const engine::Vector3& position : positions)
            markers.emplace_back(&Object("Marker", position)->transform());
        return markers;
    }
    static engine::Ref<engine::Transform> Marker(const engine::Vector3& position) {
        return engine::Ref<engine::Transform>(&Object("Marker", position)->transform());
    }

    // Places the player and lets the physics see it there.
    void Teleport(const engine::Vector3& position) {
        player->SetPosition(position, engine::IdentityRotation);
        engine.RunFrames(2);
    }

    engine::Transform* PlayerParent() const { return player->transform().Parent(); }

    GameplayManagerP* gameplay = nullptr;
};

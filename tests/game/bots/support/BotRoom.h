#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/ModuleTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "game/GameTypes.h"
#include "game/bots/framework/BotBase.h"
#include "game/flow/CheckPoint.h"
#include "game/player/triggers/PlayerTriggerArea.h"
#include "tests/support/TestWorld.h"

// One room of the game's content on its own, at the origin, with its navigation mesh built as a world's
// is: what a test of the room's layout reads (its bots, their zones, the point where the player starts).
class BotRoom : public ::testing::Test, public TestWorld {
  protected:
    // Metres a bot may stand from the mesh: the mesh lies up to a voxel or two above the floor.
    static constexpr float MeshTolerance = 0.3f;

    explicit BotRoom(const std::string& path) {
        engine::PhysicsWorld::Install(engine);
        engine::NavigationSystem::Install(engine);
        engine::Resources::SetRoot(ROOMRUN_CONTENT_DIR);
        engine::RegisterModuleTypes();
        RegisterGameTypes();
        const engine::GameObject* prefab = engine::Resources::LoadPrefab(path);
        EXPECT_NE(prefab, nullptr) << path;
        room = engine::Instantiate(*prefab);
        EXPECT_TRUE(engine::NavMesh::Build(engine.Scenes().ActiveScene()));
        engine.RunFrames(2);
    }

    template <class T>
    std::vector<T*> All() const {
        return room->GetComponentsInChildren<T>(true);
    }
    // Where the room's checkpoint puts the player.
    engine::Vector3 StartPoint() const { return All<CheckPoint>().front()->StartPoint->Position(); }
    static bool OnMesh(const engine::Vector3& position) {
        engine::NavMeshHit hit;
        return engine::NavMesh::SamplePosition(position, MeshTolerance, engine::NavMesh::WalkableArea, hit);
    }
    // Whether a player standing at `feet` (0.5 m round, 1.8 m tall) touches the bot's zone.
    static bool InZone(const BotBase& bot, const engine::Vector3& feet) {
        const auto& box = *bot.playerTriggerArea->gameObject().GetComponent<engine::BoxCollider>();
        const engine::Transform& t = box.transform();
        const engine::Vector3 local =
            glm::inverse(t.Rotation()) * (feet + engine::Vector3{0.f, 0.9f, 0.f} - t.Position());
        const engine::Vector3 half = box.size * 0.5f + engine::Vector3{0.5f, 0.9f, 0.5f};
        const engine::Vector3 offset = glm::abs(local - box.center);
        return offset.x < half.x && offset.y < half.y && offset.z < half.z;
    }

    engine::GameObject* room = nullptr;
};

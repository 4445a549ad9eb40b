#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavigationSystem.h"
#include "tests/support/TestWorld.h"

// A 20 x 20 m floor (top at y = 0, x and z from -10 to 10) split by a wall along x = 0 that runs from
// the north edge down to z = -6, so the west and east halves meet only south of the wall. Built with
// the default settings: agents of radius 0.5, so the mesh stops 0.5 m short of walls and edges.
class NavTestWorld : public ::testing::Test, public TestWorld {
  protected:
    static constexpr float kRadius = 0.5f;
    static constexpr float kWallSouthEnd = -6.f;

    NavTestWorld() { engine::NavigationSystem::Install(engine); }

    static engine::GameObject* AddBox(const std::string& name, engine::Vector3 center, engine::Vector3 size,
                                      bool notWalkable = false) {
        engine::GameObject* object = Object(name, center);
        auto* source = object->AddComponent<engine::NavMeshSource>();
        source->size = size;
        source->notWalkable = notWalkable;
        return object;
    }

    static void AddLevel() {
        AddBox("Floor", {0.f, -0.25f, 0.f}, {20.f, 0.5f, 20.f});
        AddBox("Wall", {0.f, 1.5f, 2.f}, {1.f, 3.f, 16.f}, true);
    }

    void BuildLevel() {
        AddLevel();
        ASSERT_TRUE(engine::NavMesh::Build(engine.Scenes().ActiveScene()));
    }

    static engine::NavMeshAgent* AddAgent(const std::string& name, engine::Vector3 at) {
        return Object(name, at)->AddComponent<engine::NavMeshAgent>();
    }

    static float Flat(engine::Vector3 a, engine::Vector3 b) {
        return glm::distance(engine::Vector2(a.x, a.z), engine::Vector2(b.x, b.z));
    }
};

#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/ModuleTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "extension/RecylableObject.h"
#include "game/GameTypes.h"
#include "game/player/PlayerP.h"
#include "game/player/triggers/PlayerTriggerManager.h"
#include "tests/game/player/support/PlayerWorld.h"
#include "tests/support/ServiceRecorder.h"

// The player world with the game's types, a player standing at the origin with its shield and trigger
// manager, and what a hazard test reads: pooled effects in use, the services the player asked for.
class HazardsWorld : public ::testing::Test, public PlayerWorld {
  protected:
    // Seconds of one frame.
    static constexpr float Frame = 1.f / 60.f;
    // Metres: the feet of a player standing on a surface are this close to its top.
    static constexpr float StandTolerance = 0.1f;

    HazardsWorld() {
        engine::PlayerPrefs::DeleteAll();
        engine::RegisterModuleTypes();
        RegisterGameTypes();
        AddPlayer();
        engine::GameObject& body = player->gameObject();
        auto* triggers = body.AddComponent<PlayerTriggerManager>();
        triggers->player = engine::Ref<PlayerP>(player);
        player->triggerManager = engine::Ref<PlayerTriggerManager>(triggers);
        shield = Child(body, "Shield");
        player->shield = engine::Ref<engine::GameObject>(shield);
        engine.RunFrames(5);
        services.Clear();
    }

    // A poolable template, inactive as the templates of prefabs are.
    static VornExtension::RecylableObject& Template(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        return *object->AddComponent<VornExtension::RecylableObject>();
    }

    // The copies of `source` handed out by the pool and not yet back.
    std::vector<VornExtension::RecylableObject*> InUse(const VornExtension::RecylableObject& source) {
        std::vector<VornExtension::RecylableObject*> found;
        engine.Scenes().ForEachScene([&](engine::Scene& scene) {
            for (engine::GameObject* root : scene.RootObjects())
                for (auto* copy : root->GetComponentsInChildren<VornExtension::RecylableObject>())
                    if (copy != &source && copy->PoolName() == source.PoolName() && !copy->IsInPool())
                        found.push_back(copy);
        });
        return found;
    }

    // A solid slab 4 m square and 0.2 m thick whose top is at `top`; the hazard goes on its object.
    static engine::BoxCollider* Slab(const std::string& name, const engine::Vector3& top) {
        return Box(name, top - engine::Vector3{0.f, 0.1f, 0.f}, {4.f, 0.2f, 4.f});
    }

    // Puts the player at `position` at rest, to fall onto whatever is below.
    void PlacePlayer(const engine::Vector3& position) {
        player->SetPosition(position, engine::Quaternion{1.f, 0.f, 0.f, 0.f});
    }

    // Runs frames until the real clock has passed `seconds` since `from`.
    void RunRealUntil(float from, float seconds) {
        while (engine::Time::RealTime() < from + seconds)
            engine.Tick();
    }

    ServiceRecorder services;
    engine::GameObject* shield = nullptr;
};

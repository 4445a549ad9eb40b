#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "extension/RecylableObject.h"
#include "game/flow/CheckPoint.h"
#include "game/player/PlayerP.h"
#include "game/player/triggers/PlayerTriggerManager.h"
#include "tests/game/bots/framework/BotWorld.h"
#include "tests/game/bots/support/PooledCopies.h"
#include "tests/support/ServiceRecorder.h"

// The bots' world with a player who notices trigger volumes as in the game (a trigger manager, so walking or
// being placed into a bot's zone wakes it) and the bots' own prefabs from the game's content, placed by
// Spawn. The player starts at the origin facing +z; the navigation mesh is built on the first Spawn.
class BotArena : public BotWorld {
  protected:
    BotArena() {
        engine::PlayerPrefs::DeleteAll();
        AddPlayer();
        engine::GameObject& body = player->gameObject();
        auto* triggers = body.AddComponent<PlayerTriggerManager>();
        triggers->player = engine::Ref<PlayerP>(player);
        player->triggerManager = engine::Ref<PlayerTriggerManager>(triggers);
        player->shield = engine::Ref<engine::GameObject>(Child(body, "Shield"));
        engine.RunFrames(5);
    }

    // The prefab at `prefab` placed at `at`, turned `yaw` degrees about the vertical; its `Bot` component.
    template <class Bot>
    Bot& Spawn(const std::string& prefab, const engine::Vector3& at, float yaw = 0.f) {
        if (!meshBuilt) {
            BuildNavMesh();
            meshBuilt = true;
        }
        const engine::GameObject* original = engine::Resources::LoadPrefab(prefab);
        EXPECT_NE(original, nullptr) << prefab;
        engine::GameObject* copy =
            engine::Instantiate(*original, at, engine::EulerToRotation(engine::Vector3{0.f, yaw, 0.f}));
        Bot* bot = copy->GetComponentInChildren<Bot>(true);
        EXPECT_NE(bot, nullptr) << prefab << " has no such bot";
        return *bot;
    }

    // Puts the player at `position` facing +z, as a teleport does (the zones hear them go and arrive).
    void Place(const engine::Vector3& position) {
        player->SetPosition(position, engine::Quaternion{1.f, 0.f, 0.f, 0.f});
    }

    // The copies of the pooled template at `prefab` handed out and not yet back.
    std::vector<VornExtension::RecylableObject*> InUse(const std::string& prefab) {
        return PooledCopiesInUse(engine, prefab);
    }

    // One room of the game's content at the origin, its mesh built, the player at the room's start point.
    // The arena's floor stays as the rooms around it unless the room has pits of its own. The room's
    // checkpoint is off: reaching it would open the stage-clear screen, which stops the game.
    engine::GameObject& AddRoom(const std::string& path, bool keepFloor = false) {
        floor->gameObject().SetActive(keepFloor);
        engine::GameObject* room = engine::Instantiate(*engine::Resources::LoadPrefab(path));
        for (CheckPoint* checkpoint : room->GetComponentsInChildren<CheckPoint>()) {
            roomStart = checkpoint->StartPoint->Position();
            checkpoint->gameObject().SetActive(false);
        }
        BuildNavMesh();
        meshBuilt = true;
        Place(roomStart);
        engine.RunFrames(5);
        return *room;
    }

    // Steers the player towards `target` on the ground plan at full stick until it is within `near` metres
    // of it there; false when it does not get there within `frames`.
    bool WalkTo(const engine::Vector3& target, float near = 0.35f, int frames = 600) {
        for (int frame = 0; frame < frames; ++frame) {
            engine::Vector3 to = target - Position();
            to.y = 0.f;
            if (glm::length(to) < near) return true;
            to = glm::normalize(to);
            stick = engine::Vector2{to.x, to.z};
            engine.Tick();
        }
        return false;
    }

    // Game seconds since the arena was built.
    static float Now() { return engine::Time::GameTime(); }

    ServiceRecorder services;
    bool meshBuilt = false;
    // Where the room of AddRoom puts the player.
    engine::Vector3 roomStart{0.f};
};

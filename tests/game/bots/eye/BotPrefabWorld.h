#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "extension/RecylableObject.h"
#include "extension/audio/AudioItem.h"
#include "extension/audio/AudioManager.h"
#include "game/flow/Services.h"
#include "game/player/PlayerP.h"
#include "game/player/camera/VirtualCameraControllerP.h"
#include "game/player/triggers/InteractableTrigger.h"
#include "game/player/triggers/PlayerTriggerManager.h"
#include "tests/game/bots/support/PooledCopies.h"
#include "tests/game/player/support/PlayerWorld.h"
#include "tests/support/ServiceRecorder.h"

// The player's world with the game's content, navigation, audio, a camera controller with one camera and
// the player's trigger manager: the bots of the tests are the game's own prefabs, placed by AddBot once
// the level's boxes are in (the 60 m floor is walkable mesh). The player stands at the origin facing +z.
class BotPrefabWorld : public ::testing::Test, public PlayerWorld {
  protected:
    BotPrefabWorld() {
        engine::PlayerPrefs::DeleteAll();
        UseGameContent();
        engine::NavigationSystem::Install(engine);
        engine::AudioSystem::Install(engine, false);
        floor->gameObject().AddComponent<engine::NavMeshSource>()->size = floor->size;
        audio = engine::Instantiate(*engine::Resources::LoadPrefab("Prefabs/Audio/AudioManager"))
                    ->GetComponent<VornExtension::Audio::AudioManager>();

        engine::GameObject* rig = engine::GameObject::Create("Cameras");
        camera = Child(*rig, "Camera")->AddComponent<engine::VirtualCamera>();
        cameras = rig->AddComponent<VirtualCameraControllerP>();
        cameras->cameras = {engine::Ref<engine::VirtualCamera>(camera)};
        cameras->currentCamera = engine::Ref<engine::VirtualCamera>(camera);

        AddPlayer();
        engine::GameObject& body = player->gameObject();
        auto* triggers = body.AddComponent<PlayerTriggerManager>();
        triggers->player = engine::Ref<PlayerP>(player);
        player->triggerManager = engine::Ref<PlayerTriggerManager>(triggers);
        player->shield = engine::Ref<engine::GameObject>(Child(body, "Shield"));
    }

    // The prefab at `path` placed at `position` turned `yaw` degrees about the vertical, with the mesh built
    // first; its bot component `B`.
    template <class B>
    B& AddBot(const std::string& path, const engine::Vector3& position, float yaw = 0.f) {
        EXPECT_TRUE(engine::NavMesh::Build(engine.Scenes().ActiveScene()));
        const engine::GameObject* prefab = engine::Resources::LoadPrefab(path);
        EXPECT_NE(prefab, nullptr) << path;
        engine::GameObject* bot = engine::Instantiate(
            *prefab, position, glm::angleAxis(glm::radians(yaw), engine::Vector3{0.f, 1.f, 0.f}));
        B* component = bot->GetComponentInChildren<B>();
        EXPECT_NE(component, nullptr) << path << " has no " << typeid(B).name();
        engine.RunFrames(2);
        services.Clear();
        return *component;
    }

    // The room prefab at `path` standing alone at the origin, on its own floors (the test floor is taken
    // away), with the mesh built and the player at its checkpoint's start point (the room reached, its stage
    // clear closed), able to act on what comes into reach ahead of it.
    engine::GameObject& LoadRoom(const std::string& path) {
        floor->gameObject().SetActive(false);
        engine::GameObject* room = engine::Instantiate(*engine::Resources::LoadPrefab(path));
        EXPECT_TRUE(engine::NavMesh::Build(engine.Scenes().ActiveScene()));
        engine::GameObject* reachObject = Child(graphic->gameObject(), "Reach");
        reachObject->transform().SetLocalPosition({0.f, 0.5f, 0.9f});
        reachObject->AddComponent<engine::BoxCollider>()->isTrigger = true;
        player->attacker = engine::Ref<InteractableTrigger>(reachObject->AddComponent<InteractableTrigger>());
        PlacePlayer(room->transform().Find("CheckPoint/StartPoint")->Position());
        // Standing in the room's checkpoint reaches it: its stage clear stops the game until closed.
        RunUntil([&] { return services.Opened("CheckPointGUI"); }, 60);
        Services::CloseScreen("CheckPointGUI");
        engine.RunFrames(2);
        EXPECT_EQ(engine::Time::TimeScale(), 1.f);
        services.Clear();
        return *room;
    }

    // Steers the stick towards `target` on the ground every frame until the player stands within 0.2 m of
    // it, or `stop` holds, or the player dies; then lets go. True when it got there.
    bool WalkTo(const engine::Vector3& target, const std::function<bool()>& stop = {}) {
        bool arrived = false;
        RunUntil(
            [&] {
                engine::Vector3 to = target - player->transform().Position();
                to.y = 0.f;
                arrived = glm::length(to) < 0.2f;
                if (arrived || !player->IsAlive() || (stop && stop())) return true;
                stick = engine::Vector2{to.x, to.z} / std::max(glm::length(to), 1.f);
                return false;
            },
            1200);
        // Let go as a released stick does: one report of no input, which stops the walk.
        stick = engine::Vector2{0.f};
        engine.Tick();
        stick.reset();
        return arrived;
    }

    // Puts the player at `position` at rest facing +z.
    void PlacePlayer(const engine::Vector3& position) {
        player->SetPosition(position, engine::Quaternion{1.f, 0.f, 0.f, 0.f});
    }

    // The replay from the room's start after a death: the offer that follows the death is turned down (its
    // screen closed, which lets game time run again) and the player is revived at `position`.
    void Replay(const engine::Vector3& position) {
        RunUntil([&] { return services.Opened("ReviveGUI") || services.Opened("SkipGUI"); }, 120);
        Services::CloseScreen("ReviveGUI");
        Services::CloseScreen("SkipGUI");
        PlacePlayer(position);
        player->Revive();
    }

    // Runs frames until `seconds` of game time have passed.
    void RunGameSeconds(float seconds) {
        const float until = engine::Time::GameTime() + seconds;
        while (engine::Time::GameTime() < until)
            engine.Tick();
    }

    // Whether one of the audio manager's players is playing `clip` now.
    bool Playing(const std::shared_ptr<engine::AudioClip>& clip) {
        for (auto* item : audio->gameObject().GetComponentsInChildren<VornExtension::Audio::AudioItem>(true))
            if (!item->IsFree() && item->IsPlaying() && item->Source().clip == clip) return true;
        return false;
    }

    // The pooled copies of the template at `path` in use now.
    std::vector<VornExtension::RecylableObject*> InUse(const std::string& path) {
        return PooledCopiesInUse(engine, path);
    }

    ServiceRecorder services;
    VornExtension::Audio::AudioManager* audio = nullptr;
    engine::VirtualCamera* camera = nullptr;
    VirtualCameraControllerP* cameras = nullptr;
};

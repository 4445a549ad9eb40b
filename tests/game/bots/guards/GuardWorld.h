#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/CameraCollider.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "game/flow/GameAudioConfigP.h"
#include "game/flow/GameConfigsP.h"
#include "game/flow/GameplayManagerP.h"
#include "game/player/PlayerP.h"
#include "game/player/camera/VirtualCameraControllerP.h"
#include "game/player/triggers/PlayerTriggerManager.h"
#include "tests/game/bots/framework/BotWorld.h"
#include "tests/support/ServiceRecorder.h"

// The bot world with what a catch reaches: the player's trigger manager and shield, the camera controller
// with one camera, the session's configs with a bonk clip, and a recorder of the screens. Bots come from
// their prefabs, placed at a point with guard points of the test's choosing.
class GuardWorld : public BotWorld {
  protected:
    GuardWorld() {
        engine::PlayerPrefs::DeleteAll();
        engine::TweenManager::Install(engine);
        AddPlayer();
        engine::GameObject& body = player->gameObject();
        auto* triggers = body.AddComponent<PlayerTriggerManager>();
        triggers->player = engine::Ref<PlayerP>(player);
        player->triggerManager = engine::Ref<PlayerTriggerManager>(triggers);
        player->shield = engine::Ref<engine::GameObject>(Child(body, "Shield"));

        auto* gameplay = engine::GameObject::Create("Gameplay")->AddComponent<GameplayManagerP>();
        gameplay->configs = std::make_shared<GameConfigsP>();
        gameplay->configs->Audio = std::make_shared<GameAudioConfigP>();
        gameplay->configs->Audio->Bonk = ShortClip();
        gameplay->SetEnabled(false);

        engine::GameObject* rig = engine::GameObject::Create("Cameras");
        rig->SetActive(false);
        cameras = rig->AddComponent<VirtualCameraControllerP>();
        engine::GameObject* camera = engine::GameObject::Create("Cam", &rig->transform());
        cameras->cameras.emplace_back(camera->AddComponent<engine::VirtualCamera>());
        camera->AddComponent<engine::CameraCollider>();
        rig->SetActive(true);
    }

    // A bot of the prefab `path` at `at`, walking `points` (empty: the prefab's own post).
    template <class Bot>
    Bot& Spawn(const std::string& path, const engine::Vector3& at,
               const std::vector<engine::Vector3>& points) {
        engine::GameObject* prefab = engine::Resources::LoadPrefab(path);
        EXPECT_NE(prefab, nullptr) << path;
        engine::GameObject* object = engine::Instantiate(*prefab, at, engine::IdentityRotation);
        Bot* bot = object->GetComponent<Bot>();
        if (!points.empty()) bot->GuardPoints.clear();
        for (size_t i = 0; i < points.size(); ++i) {
            engine::GameObject* point = Object("GuardPoint" + std::to_string(i), points[i]);
            bot->GuardPoints.emplace_back(&point->transform());
        }
        return *bot;
    }

    // Lets the death's offer open a real second later, then closes it (and any other screen), so that game
    // time runs again, as after a player's answer.
    void CloseOffers() {
        RunSeconds(1.5);
        for (const std::string& screen : Services::OpenScreens())
            Services::CloseScreen(screen);
        engine.RunFrames(2);
    }

    void Place(const engine::Vector3& at) { player->SetPosition(at, engine::IdentityRotation); }

    static float Flat(const engine::Vector3& a, const engine::Vector3& b) {
        return glm::distance(engine::Vector2(a.x, a.z), engine::Vector2(b.x, b.z));
    }

    VirtualCameraControllerP* cameras = nullptr;
    ServiceRecorder services;
};

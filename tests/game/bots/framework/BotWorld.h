#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "extension/audio/AudioItem.h"
#include "extension/audio/AudioManager.h"
#include "game/bots/framework/NavmeshAgentCController.h"
#include "game/player/presentation/CharacterAnimatorP.h"
#include "game/player/presentation/CharacterModelP.h"
#include "game/player/triggers/PlayerTriggerArea.h"
#include "tests/game/player/support/PlayerWorld.h"

// The player's world with navigation and the game's audio manager: the 60 m floor is walkable mesh too
// (built by BuildNavMesh, once the level's boxes are in). AddBotBody makes the parts every bot has: an
// inactive object with its agent and wrapper, a trigger zone of `zone` metres (a PlayerTriggerArea) and a
// model child; the test adds its bot and activates the object.
class BotWorld : public ::testing::Test, public PlayerWorld {
  protected:
    BotWorld() {
        UseGameContent();
        engine::NavigationSystem::Install(engine);
        engine::AudioSystem::Install(engine, false);
        auto* floorSource = floor->gameObject().AddComponent<engine::NavMeshSource>();
        floorSource->size = floor->size;
        engine::GameObject* prefab = engine::Resources::LoadPrefab("Prefabs/Audio/AudioManager");
        audio = engine::Instantiate(*prefab)->GetComponent<VornExtension::Audio::AudioManager>();
    }

    void BuildNavMesh() { ASSERT_TRUE(engine::NavMesh::Build(engine.Scenes().ActiveScene())); }

    // A solid box that the mesh is carved around.
    static engine::GameObject* Obstacle(const std::string& name, const engine::Vector3& center,
                                        const engine::Vector3& size) {
        engine::GameObject& object = Box(name, center, size)->gameObject();
        auto* source = object.AddComponent<engine::NavMeshSource>();
        source->size = size;
        source->notWalkable = true;
        return &object;
    }

    struct BotBody {
        engine::GameObject* object = nullptr;
        engine::NavMeshAgent* agent = nullptr;
        NavmeshAgentCController* controller = nullptr;
        PlayerTriggerArea* zone = nullptr;
        CharacterAnimatorP* animator = nullptr;
    };
    static BotBody AddBotBody(const std::string& name, const engine::Vector3& at,
                              const engine::Vector3& zone) {
        BotBody body;
        body.object = Object(name, at);
        body.object->SetActive(false);
        body.agent = body.object->AddComponent<engine::NavMeshAgent>();
        body.controller = body.object->AddComponent<NavmeshAgentCController>();
        engine::GameObject* area = Child(*body.object, "Zone");
        auto* volume = area->AddComponent<engine::BoxCollider>();
        volume->isTrigger = true;
        volume->size = zone;
        body.zone = area->AddComponent<PlayerTriggerArea>();
        engine::GameObject* model = Child(*body.object, "Model");
        body.animator = model->AddComponent<CharacterAnimatorP>();
        model->AddComponent<CharacterModelP>();
        return body;
    }

    // A short clip, so that each play frees its player within a few frames.
    static std::shared_ptr<engine::AudioClip> ShortClip() {
        return engine::AudioClip::Create(std::vector<float>(engine::AudioClip::kMixRate / 20, 0.5f), 1,
                                         engine::AudioClip::kMixRate);
    }

    // Effect players busy now.
    int Sounding() const {
        int count = 0;
        for (const auto* item :
             audio->gameObject().GetComponentsInChildren<VornExtension::Audio::AudioItem>(true))
            if (!item->IsFree()) ++count;
        return count;
    }

    VornExtension::Audio::AudioManager* audio = nullptr;
};

#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/player/IPlayerEnterTrigger.h"
#include "game/player/PlayerP.h"
#include "game/player/triggers/IPlayerExitTrigger.h"
#include "game/player/triggers/IPlayerStayTrigger.h"
#include "game/player/triggers/PlayerTriggerManager.h"
#include "tests/support/TestWorld.h"

// Probes of the player's trigger interfaces: EnterProbe and ExitProbe record "<object>.Enter" and
// "<object>.Exit", StayProbe notes the frames of its stays. All three hold their calls to the contract of a
// contact, so an object that records exits or stays carries an EnterProbe too.
class EnterProbe : public engine::Component, public IPlayerEnterTrigger {
  public:
    EventRecorder* events = nullptr;
    void OnPlayerEnter(PlayerP&) override { events->Record(EventRecorder::Contact::Enter, Name()); }
};
class ExitProbe : public engine::Component, public IPlayerExitTrigger {
  public:
    EventRecorder* events = nullptr;
    void OnPlayerExit(PlayerP&) override { events->Record(EventRecorder::Contact::Exit, Name()); }
};
class StayProbe : public engine::Component, public IPlayerStayTrigger {
  public:
    EventRecorder* events = nullptr;
    std::vector<long long> frames;
    void OnPlayerStay(PlayerP&) override {
        events->Check(EventRecorder::Contact::Stay, Name());
        frames.push_back(engine::Time::FrameCount());
    }
};

// A room start as the checkpoints are: reached through IPlayerEnterTrigger, unlocked by the first entry.
class CheckPointLike : public engine::Component, public IPlayerEnterTrigger {
  public:
    int entries = 0;
    bool unlocked = false;
    PlayerP* reachedBy = nullptr;
    void OnPlayerEnter(PlayerP& player) override {
        ++entries;
        if (unlocked) return;
        unlocked = true;
        reachedBy = &player;
    }
};

// The test world stepping physics once per frame, with the player at the origin: a capsule of radius 0.5
// and height 2 standing on y = 0, its PlayerP and the trigger manager. The PlayerP is switched off so that
// it neither moves the capsule nor dispatches contacts; the tests place the player themselves.
class TriggerFixture : public ::testing::Test, public TestWorld {
  protected:
    static constexpr float StayDelay = 0.25f;
    // At 50 frames a second, the first frame past 0.25 s after a round of stay calls.
    static constexpr long long StayFrames = 13;

    TriggerFixture() : TestWorld(Settings()) {
        engine::PhysicsWorld::Install(engine);
        engine::GameObject* object = engine::GameObject::Create("Player");
        object->SetActive(false);
        object->SetTag("Player");
        capsule = object->AddComponent<engine::CharacterController>();
        capsule->center = {0.f, 1.f, 0.f};
        player = object->AddComponent<PlayerP>();
        player->SetEnabled(false);
        manager = object->AddComponent<PlayerTriggerManager>();
        manager->player = player;
        manager->stayDelay = StayDelay;
        object->SetActive(true);
    }

    static engine::EngineSettings Settings() {
        engine::EngineSettings settings;
        settings.fps = 50;
        return settings;
    }

    // A box of side 2 around `center`, a trigger volume unless `solid`.
    static engine::GameObject* Volume(const std::string& name, const engine::Vector3& center,
                                      bool solid = false) {
        const engine::Vector3 size{2.f};
        return &(solid ? Box(name, center, size) : TestWorld::Volume(name, center, size))->gameObject();
    }
    template <class Probe>
    Probe* Add(engine::GameObject& object) {
        auto* probe = object.AddComponent<Probe>();
        if constexpr (requires { probe->events; }) probe->events = &events;
        return probe;
    }

    // Moves the player's feet to `feet` and lets the physics see it.
    void Walk(const engine::Vector3& feet, int frames = 1) {
        player->transform().SetPosition(feet);
        engine.RunFrames(frames);
    }

    engine::CharacterController* capsule = nullptr;
    PlayerP* player = nullptr;
    PlayerTriggerManager* manager = nullptr;
};

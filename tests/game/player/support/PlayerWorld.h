#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/app/ModuleTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/Resources.h"
#include "game/GameTypes.h"
#include "game/player/CharacterGraphicP.h"
#include "game/player/PlayerP.h"
#include "game/player/input/ControlPositionJoyStick.h"
#include "game/player/movement/PlayerMoveConfigsP.h"

// A headless engine with physics and input, a floor 60 m square whose top is at y = 0, and builders for the
// level around it. AddPlayer puts a player of the game's size (capsule radius 0.35, height 1.8) at the
// origin facing +z: PlayerP with its graphic and `configs`, activated. From its Start the view presets set
// the radius: 0.5 unless a gameplay manager holds the game's presets. While `stick` holds a value it is
// reported every frame before the updates, as the movement area does.
// No test framework in here: the benchmarks build on the same world.
class PlayerWorld {
  public:
    static constexpr float Radius = 0.35f;
    static constexpr float Height = 1.8f;

    PlayerWorld() {
        engine::PhysicsWorld::Install(engine);
        engine::InputSystem::Install(engine);
        floor = Box("Floor", {0.f, -0.5f, 0.f}, {60.f, 1.f, 60.f});
        engine.AddHook(engine::FramePhase::PlatformEvents, [this] {
            if (stick) ControlPositionJoyStick::OnChangeMoveInput.Invoke(*stick);
        });
    }
    PlayerWorld(const PlayerWorld&) = delete;
    PlayerWorld& operator=(const PlayerWorld&) = delete;

    // The game's content folder and the content types, for models and data assets.
    static void UseGameContent() {
        engine::Resources::SetRoot(ROOMRUN_CONTENT_DIR);
        engine::RegisterModuleTypes();
        RegisterGameTypes();
    }

    // The player, under `parent` when given; its object is active, so its components are awake already.
    PlayerP& AddPlayer(engine::Transform* parent = nullptr) {
        engine::GameObject* body = engine::GameObject::Create("Player");
        body->SetTag("Player");
        if (parent) body->transform().SetParent(parent, false);
        auto* capsule = body->AddComponent<engine::CharacterController>();
        capsule->radius = Radius;
        capsule->height = Height;
        capsule->center = {0.f, Height * 0.5f, 0.f};
        graphic = Child(*body, "Graphic")->AddComponent<CharacterGraphicP>();
        player = body->AddComponent<PlayerP>();
        player->graphic = engine::Ref<CharacterGraphicP>(graphic);
        player->moveConfigs = configs;
        player->SetIsActivated(true);
        return *player;
    }

    static engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform().SetParent(&parent.transform(), false);
        return child;
    }

    // A solid box turned by Euler `angles` in degrees.
    static engine::GameObject* Box(const std::string& name, const engine::Vector3& center,
                                   const engine::Vector3& size,
                                   const engine::Vector3& angles = engine::Vector3{0.f}) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform().SetPosition(center);
        object->transform().SetEulerAngles(angles);
        object->AddComponent<engine::BoxCollider>()->size = size;
        return object;
    }

    // A trigger volume.
    static engine::GameObject* Volume(const std::string& name, const engine::Vector3& center,
                                      const engine::Vector3& size) {
        engine::GameObject* object = Box(name, center, size);
        object->GetComponent<engine::BoxCollider>()->isTrigger = true;
        return object;
    }

    engine::Vector3 Position() const { return player->transform().Position(); }
    // Ticks until `done` holds, at most `frames` times; whether it did.
    template <class Done>
    bool RunUntil(Done done, int frames = 180) {
        for (int frame = 0; frame < frames && !done(); ++frame)
            engine.Tick();
        return done();
    }

    engine::Engine engine;
    std::shared_ptr<PlayerMoveConfigsP> configs = std::make_shared<PlayerMoveConfigsP>();
    engine::GameObject* floor = nullptr;
    PlayerP* player = nullptr;
    CharacterGraphicP* graphic = nullptr;
    std::optional<engine::Vector2> stick;
};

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
#include "tests/support/TestWorld.h"

// The test world with physics and input, a floor 60 m square whose top is at y = 0, and the player.
// AddPlayer puts a player of the game's size (capsule radius 0.35, height 1.8) at the origin facing +z:
// PlayerP with its graphic and `configs`, activated. From its Start the view presets set the radius: 0.5
// unless a gameplay manager holds the game's presets. While `stick` holds a value it is reported every frame
// before the updates, as the movement area does. The benchmarks build on the same world.
class PlayerWorld : public TestWorld {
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

    engine::Vector3 Position() const { return player->transform().Position(); }

    std::shared_ptr<PlayerMoveConfigsP> configs = std::make_shared<PlayerMoveConfigsP>();
    engine::BoxCollider* floor = nullptr;
    PlayerP* player = nullptr;
    CharacterGraphicP* graphic = nullptr;
    std::optional<engine::Vector2> stick;
};

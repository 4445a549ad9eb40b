/*
 * Builds the player and its surroundings in one constructor, wiring by hand the references between
 * the gameplay manager, the player, its camera parts and its skin, so derived levels only add
 * their scenery and tick.
 */
#include "bench/game/GamePlayerWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/data/SkinDataP.h"
#include "game/flow/GameConfigsP.h"
#include "game/flow/GameplayManagerP.h"
#include "game/player/camera/Rotator.h"
#include "game/player/input/InputManagerP.h"
#include "game/player/movement/PlayerMoveConfigsP.h"
#include "game/player/triggers/PlayerTriggerManager.h"

GamePlayerWorld::GamePlayerWorld() {
    UseGameContent();
    // Set on the inherited member, which PlayerLevel reads later for the ladder's layer.
    configs = engine::Resources::LoadAsset<PlayerMoveConfigsP>("Datas/PlayerMoveConfigs");
    engine::GameObject::Create("InputManager")->AddComponent<InputManagerP>();
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    gameplay = engine::GameObject::Create("GameplayManager")->AddComponent<GameplayManagerP>();
    gameplay->configs = engine::Resources::LoadAsset<GameConfigsP>("Datas/GameConfigs");
    // Disabled before any frame is ticked here; its fields and transform stay usable for the
    // wiring below.
    gameplay->SetEnabled(false);
    AddPlayer(&gameplay->transform());
    gameplay->player = engine::Ref<PlayerP>(player);
    engine::GameObject& body = player->gameObject();
    player->triggerManager = engine::Ref<PlayerTriggerManager>(body.AddComponent<PlayerTriggerManager>());
    player->rotator = engine::Ref<Rotator>(Child(body, "CameraRig")->AddComponent<Rotator>());
    player->_mcamera = engine::Ref<engine::Transform>(&camera->transform());
    // ChangeModel gets a bare pointer, so the member holds a share of the skin for as long as this
    // world lives.
    skin = engine::Resources::LoadAsset<SkinDataP>("Datas/Skins/Berry");
    graphic->ChangeModel(skin.get());
}

GamePlayerWorld::~GamePlayerWorld() = default;

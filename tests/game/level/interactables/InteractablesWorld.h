#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/InteractData.h"
#include "game/data/ItemData.h"
#include "game/data/ListItemData.h"
#include "game/data/SkinDataP.h"
#include "game/flow/DataManagerP.h"
#include "game/flow/GameLayers.h"
#include "game/flow/GameplayManagerP.h"
#include "game/items/InteractableObject.h"
#include "game/items/Item.h"
#include "game/player/items/ItemHolder.h"
#include "game/player/presentation/CharacterModelP.h"
#include "game/player/triggers/InteractableTrigger.h"
#include "game/player/triggers/PlayerTriggerManager.h"
#include "tests/game/player/support/PlayerWorld.h"

// One launch of the game around the player, for the objects it acts on: the game's content and catalogues
// loaded by a data manager, a gameplay manager holding the player (its home), the player showing the berry
// model (so actions play their clips and items sit in its hand), its trigger manager and its reach, a
// trigger box of side 1 in front of it at chest height. With a store file, the launch plays on what an
// earlier launch saved there; without one, on a fresh store.
class InteractablesWorld : public PlayerWorld {
  public:
    // Reach: in front of the player, at the height of its chest.
    static constexpr float ReachZ = 1.1f;
    static constexpr float ReachY = 1.f;

    explicit InteractablesWorld(const std::filesystem::path& store = {}) {
        if (store.empty()) {
            engine::PlayerPrefs::DeleteAll();
        } else {
            EXPECT_TRUE(engine::PlayerPrefs::Open(store));
        }
        UseGameContent();
        gameplay = engine::GameObject::Create("Gameplay")->AddComponent<GameplayManagerP>();
        // Only its transform, the player's home, and its player are used; it never starts a session.
        gameplay->SetEnabled(false);
        data = engine::GameObject::Create("Data")->AddComponent<DataManagerP>();
        // Ladders only on a layer of their own, so the objects in reach are no ladders.
        configs->LadderCast.Layer = 1 << GameLayers::Ladder;
        AddPlayer(&gameplay->transform());
        gameplay->player = engine::Ref<PlayerP>(player);
        triggers = player->gameObject().AddComponent<PlayerTriggerManager>();
        triggers->player = engine::Ref<PlayerP>(player);
        player->triggerManager = engine::Ref<PlayerTriggerManager>(triggers);
        engine::GameObject* reachObject = Child(player->gameObject(), "Reach");
        reachObject->transform().SetLocalPosition({0.f, ReachY, 0.9f});
        auto* box = reachObject->AddComponent<engine::BoxCollider>();
        box->size = {1.f, 1.f, 1.f};
        box->isTrigger = true;
        reach = reachObject->AddComponent<InteractableTrigger>();
        player->attacker = engine::Ref<InteractableTrigger>(reach);
        RunUntil([this] { return data->IsLoaded(); }, 30);
        EXPECT_TRUE(data->HasAllCatalogues());
        graphic->ChangeModel(engine::Resources::LoadAsset<SkinDataP>("Datas/Skins/Berry").get());
    }

    // A solid box of side 0.2 in the player's reach, found there from the next physics step, with the
    // object `T` on it through that collider.
    template <class T>
    T& InReach(const std::string& name, engine::Transform* parent = nullptr) {
        engine::GameObject* object = Object(name, {0.f, ReachY, ReachZ}, parent);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->size = engine::Vector3{0.2f};
        T* interactable = object->AddComponent<T>();
        interactable->mainCollider = engine::Ref<engine::Collider>(box);
        return *interactable;
    }
    // The saved flag of an interactable, as authored in an InteractData asset.
    static std::shared_ptr<InteractData> Saved(const std::string& id) {
        auto flag = std::make_shared<InteractData>();
        flag->ID = id;
        return flag;
    }
    // An item of the catalogue.
    std::shared_ptr<ItemData> ItemOf(const std::string& id) const {
        std::shared_ptr<ItemData> item = data->Items->GetData(id);
        EXPECT_NE(item, nullptr) << id;
        return item;
    }
    // The held item, or null with an empty hand.
    const Item* Held() const { return graphic->Model() ? graphic->Model()->Holder->HoldingItem() : nullptr; }

    GameplayManagerP* gameplay = nullptr;
    DataManagerP* data = nullptr;
    PlayerTriggerManager* triggers = nullptr;
    InteractableTrigger* reach = nullptr;
};

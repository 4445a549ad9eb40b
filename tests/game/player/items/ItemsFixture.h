#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "extension/PoolObjects.h"
#include "game/data/ItemData.h"
#include "game/data/ListItemData.h"
#include "game/data/SkinDataP.h"
#include "game/flow/DataManagerP.h"
#include "game/flow/GameLayers.h"
#include "game/items/Item.h"
#include "game/player/items/ItemHolder.h"
#include "game/player/presentation/CharacterModelP.h"
#include "game/player/triggers/InteractableTrigger.h"
#include "tests/game/player/support/PlayerWorld.h"

// The player world with the game's content and catalogues loaded by a data manager, the player showing the
// berry model (its hand can hold items; ladders on their own layer only) and carrying its reach: a trigger
// box of side 1 in front of it at chest height.
class ItemsFixture : public ::testing::Test, public PlayerWorld {
  protected:
    ItemsFixture() {
        UseGameContent();
        data = engine::GameObject::Create("Data")->AddComponent<DataManagerP>();
        // Ladders only on a layer of their own, so the objects in reach are no ladders.
        configs->LadderCast.Layer = 1 << GameLayers::Ladder;
        AddPlayer();
        engine::GameObject* reachObject = Child(player->gameObject(), "Reach");
        reachObject->transform().SetLocalPosition({0.f, 1.f, 0.9f});
        auto* box = reachObject->AddComponent<engine::BoxCollider>();
        box->size = {1.f, 1.f, 1.f};
        box->isTrigger = true;
        reach = reachObject->AddComponent<InteractableTrigger>();
        player->attacker = engine::Ref<InteractableTrigger>(reach);
        RunUntil([this] { return data->IsLoaded(); }, 30);
        EXPECT_TRUE(data->HasAllCatalogues());
        berry = engine::Resources::LoadAsset<SkinDataP>("Datas/Skins/Berry");
        mint = engine::Resources::LoadAsset<SkinDataP>("Datas/Skins/Mint");
        graphic->ChangeModel(berry.get());
    }

    ListItemData& Items() const { return *data->Items; }
    std::shared_ptr<ItemData> ItemOf(const std::string& id) const {
        std::shared_ptr<ItemData> item = Items().GetData(id);
        EXPECT_NE(item, nullptr) << id;
        return item;
    }
    // A fresh copy of the item's template from its pool, lying in the level.
    Item& Spawn(const std::string& id) const {
        const Item* source = ItemOf(id)->Prefab->GetComponent<Item>();
        return *VornExtension::PoolObjects::Ins()->Spawn(*source, engine::Vector3{0.f, 0.f, 3.f});
    }
    ItemHolder& Hand() const {
        EXPECT_NE(graphic->Model(), nullptr);
        return *graphic->Model()->Holder;
    }
    // The ID of the held item's data; empty with an empty hand.
    std::string HeldID() const {
        const Item* item = Hand().HoldingItem();
        return item ? item->Data->ID : std::string();
    }

    DataManagerP* data = nullptr;
    InteractableTrigger* reach = nullptr;
    std::shared_ptr<SkinDataP> berry;
    std::shared_ptr<SkinDataP> mint;
};

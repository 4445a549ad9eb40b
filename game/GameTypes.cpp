#include "game/GameTypes.h"

#include <string>
#include <utility>

#include "engine/resources/TypeRegistry.h"
#include "game/data/BaseData.h"
#include "game/data/BotData.h"
#include "game/data/HatDataP.h"
#include "game/data/HatSlot.h"
#include "game/data/InteractData.h"
#include "game/data/InventoryData.h"
#include "game/data/ItemData.h"
#include "game/data/LimitedInventory.h"
#include "game/data/ListInteractData.h"
#include "game/data/ListItemData.h"
#include "game/data/ListRoomData.h"
#include "game/data/ListShopDataP.h"
#include "game/data/ListSkinDataP.h"
#include "game/data/ListTemporaryInventory.h"
#include "game/data/ListWorldDataP.h"
#include "game/data/LockedFeatureData.h"
#include "game/data/RoomData.h"
#include "game/data/ShopDataP.h"
#include "game/data/SkinDataP.h"
#include "game/data/TemporaryInventory.h"
#include "game/data/VehicleDataP.h"
#include "game/data/VehicleSlot.h"
#include "game/data/VehicleType.h"
#include "game/data/WorldDataP.h"

namespace {

using engine::TypeRegistry;

// Every catalogue has the catalogue fields of ListBaseData over its own entry type.
template <class List>
void RegisterList(std::string name) {
    TypeRegistry::Asset<List>(std::move(name))
        .template Base<BaseData>()
        .Field("Datas", &List::Datas)
        .Field("DataFolder", &List::DataFolder)
        .Field("AvatarsFolder", &List::AvatarsFolder);
}

void RegisterEnums() {
    TypeRegistry::Enum<HatSlot>("HatSlot", {{"Hat", HatSlot::Hat}, {"Glass", HatSlot::Glass}});
    TypeRegistry::Enum<VehicleType>("VehicleType",
                                    {{"Foot", VehicleType::Foot}, {"Jetpack", VehicleType::Jetpack}});
    TypeRegistry::Enum<VehicleSlot>("VehicleSlot", {{"Normal", VehicleSlot::Normal},
                                                    {"Foot", VehicleSlot::Foot},
                                                    {"Jetpack", VehicleSlot::Jetpack},
                                                    {"HoverBike", VehicleSlot::HoverBike}});
}

void RegisterFeatures() {
    TypeRegistry::Asset<BaseData>("BaseData")
        .Field("ID", &BaseData::ID)
        .Field("Name", &BaseData::Name)
        .Field("Description", &BaseData::Description)
        .Field("Avatar", &BaseData::Avatar)
        .Field("SortPriority", &BaseData::SortPriority);
    TypeRegistry::Asset<LockedFeatureData>("LockedFeatureData")
        .Base<BaseData>()
        .Field("DefaultUnlocked", &LockedFeatureData::DefaultUnlocked)
        .Field("DefaultOwned", &LockedFeatureData::DefaultOwned)
        .Field("FeaturesToUnlock", &LockedFeatureData::FeaturesToUnlock)
        .Field("FeaturesToOwn", &LockedFeatureData::FeaturesToOwn);
    TypeRegistry::Asset<ShopDataP>("ShopDataP")
        .Base<LockedFeatureData>()
        .Field("NameSprite", &ShopDataP::NameSprite)
        .Field("BGSprite", &ShopDataP::BGSprite)
        .Field("Manager", &ShopDataP::Manager)
        .Field("Price", &ShopDataP::Price);
    TypeRegistry::Asset<SkinDataP>("SkinDataP")
        .Base<ShopDataP>()
        .Field("ModelPrefab", &SkinDataP::ModelPrefab)
        .Field("TotalUnlockProgress", &SkinDataP::TotalUnlockProgress);
    TypeRegistry::Asset<HatDataP>("HatDataP")
        .Base<ShopDataP>()
        .Field("Slot", &HatDataP::Slot)
        .Field("ModelPrefab", &HatDataP::ModelPrefab);
    RegisterList<ListShopDataP>("ListShopDataP");
    RegisterList<ListSkinDataP>("ListSkinDataP");

    TypeRegistry::Asset<VehicleDataP>("VehicleDataP")
        .Base<BaseData>()
        .Field("Type", &VehicleDataP::Type)
        .Field("Slot", &VehicleDataP::Slot)
        .Field("Model", &VehicleDataP::Model)
        .Field("AlwayTurnOn", &VehicleDataP::AlwayTurnOn)
        .Field("IsFly", &VehicleDataP::IsFly)
        .Field("Price", &VehicleDataP::Price)
        .Field("TimeUse", &VehicleDataP::TimeUse);
    TypeRegistry::Asset<ItemData>("ItemData")
        .Base<BaseData>()
        .Field("Prefab", &ItemData::Prefab)
        .Field("Holdable", &ItemData::Holdable)
        .Field("InfinityQuantity", &ItemData::InfinityQuantity);
    RegisterList<ListItemData>("ListItemData");
    TypeRegistry::Asset<InteractData>("InteractData").Base<BaseData>();
    RegisterList<ListInteractData>("ListInteractData");
    TypeRegistry::Asset<BotData>("BotData").Field("Bots", &BotData::Bots).Field("pos", &BotData::pos);
}

void RegisterWorlds() {
    TypeRegistry::Asset<RoomData>("RoomData")
        .Base<LockedFeatureData>()
        .Field("ScenePosition", &RoomData::ScenePosition)
        .Field("SceneEulerAngles", &RoomData::SceneEulerAngles)
        .Field("IsLastRoom", &RoomData::IsLastRoom);
    RegisterList<ListRoomData>("ListRoomData");
    RegisterList<WorldDataP>("WorldDataP");
    RegisterList<ListWorldDataP>("ListWorldDataP");
}

void RegisterInventories() {
    TypeRegistry::Asset<InventoryData>("InventoryData")
        .Base<BaseData>()
        .Field("defaultQuantity", &InventoryData::defaultQuantity);
    TypeRegistry::Asset<LimitedInventory>("LimitedInventory")
        .Base<InventoryData>()
        .Field("MaxQuantity", &LimitedInventory::MaxQuantity)
        .Field("TimeRefill", &LimitedInventory::TimeRefill);
    TypeRegistry::Struct<TemporaryInventory>("TemporaryInventory")
        .Field("Data", &TemporaryInventory::Data)
        .Field("Quantity", &TemporaryInventory::Quantity);
    TypeRegistry::Struct<ListTemporaryInventory>("ListTemporaryInventory")
        .Field("Temporaries", &ListTemporaryInventory::Temporaries);
}

}  // namespace

void RegisterGameDataTypes() {
    RegisterEnums();
    RegisterFeatures();
    RegisterWorlds();
    RegisterInventories();
}

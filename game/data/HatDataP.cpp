/*
 * Registers the hat's slot and model on top of the fields of ShopDataP.
 */
#include "game/data/HatDataP.h"

#include "engine/resources/TypeRegistry.h"

void HatDataP::RegisterType() {
    engine::TypeRegistry::Asset<HatDataP>("HatDataP")
        .Base<ShopDataP>()
        .Field("Slot", &HatDataP::Slot)
        .Field("ModelPrefab", &HatDataP::ModelPrefab);
}

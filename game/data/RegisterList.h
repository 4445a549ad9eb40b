#pragma once
#include <string>
#include <utility>

#include "engine/resources/TypeRegistry.h"
#include "game/data/BaseData.h"

// Registers a catalogue type: the catalogue fields of ListBaseData over its own entry type, which every
// catalogue shares.
template <class List>
void RegisterList(std::string name) {
    engine::TypeRegistry::Asset<List>(std::move(name))
        .template Base<BaseData>()
        .Field("Datas", &List::Datas)
        .Field("DataFolder", &List::DataFolder)
        .Field("AvatarsFolder", &List::AvatarsFolder);
}

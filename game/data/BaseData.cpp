/*
 * Compares data assets by ID and logs authored values the game cannot use. An empty list entry is
 * turned into a field path first and then reported like other problems, after the asset's JSON
 * file name.
 */
#include "game/data/BaseData.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeRegistry.h"

bool BaseData::HasSameID(const BaseData& data) const {
    // The match is exact, and two assets with empty IDs count as the same.
    return ID == data.ID;
}

bool BaseData::HasSameID(const std::string& compareID) const {
    return ID == compareID;
}

void BaseData::ReportEmptyEntry(std::string_view field, std::size_t index) const {
    // The index counts from 0 over the list as authored, dropped entries included, so it matches
    // the position in the file.
    ReportProblem(fmt::format("{}/{}", field, index),
                  "the entry is empty and is left out; name an asset or remove the entry");
}

void BaseData::ReportProblem(std::string_view field, std::string_view message) const {
    const std::string file = (engine::Resources::Root() / (Path() + ".json")).generic_string();
    engine::Log::Error(fmt::format("{}: /{}: {}", file, field, message));
}

void BaseData::RegisterType() {
    engine::TypeRegistry::Asset<BaseData>("BaseData")
        .Field("ID", &BaseData::ID)
        .Field("Name", &BaseData::Name)
        .Field("Description", &BaseData::Description)
        .Field("Avatar", &BaseData::Avatar)
        .Field("SortPriority", &BaseData::SortPriority);
}

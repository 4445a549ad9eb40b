/*
 * Checks a loaded booster's duration and registers the fields that concrete boosters get by naming
 * BoosterP as their base.
 */
#include "game/boosters/BoosterP.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/resources/TypeRegistry.h"

// Pure virtual, yet it needs this body: the destructor of each derived booster calls it.
BoosterP::~BoosterP() = default;

void BoosterP::OnLoaded() {
    if (TimeUse <= 0)
        engine::Log::Error(
            fmt::format("{}: TimeUse is {}, so the booster '{}' ends in the frame it starts; give it a "
                        "duration in seconds of game time",
                        Path(), TimeUse, ID));
}

void BoosterP::RegisterType() {
    engine::TypeRegistry::Asset<BoosterP>("BoosterP")
        .Base<BaseData>()
        .Field("TimeUse", &BoosterP::TimeUse)
        .Field("Price", &BoosterP::Price)
        .Field("ModelPrefab", &BoosterP::ModelPrefab);
}

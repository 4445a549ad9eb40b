/*
 * Binds the six settings of a cast to their names in the type registry, the debug drawing switch
 * and colour included.
 */
#include "game/player/triggers/CastConfig.h"

#include "engine/resources/TypeRegistry.h"

void CastConfig::RegisterType() {
    engine::TypeRegistry::Struct<CastConfig>("CastConfig")
        .Field("Layer", &CastConfig::Layer)
        .Field("Distance", &CastConfig::Distance)
        .Field("StartOffset", &CastConfig::StartOffset)
        .Field("Direction", &CastConfig::Direction)
        .Field("EnableGizmos", &CastConfig::EnableGizmos)
        .Field("GizmosColor", &CastConfig::GizmosColor);
}

/*
 * Registers the six pose sizes with TypeRegistry under their member names, which makes PoseStyle
 * known there as a struct of named float fields.
 */
#include "engine/anim/PoseStyle.h"

#include "engine/resources/TypeRegistry.h"

namespace engine {

void PoseStyle::RegisterType() {
    TypeRegistry::Struct<PoseStyle>("PoseStyle")
        .Field("strideAngle", &PoseStyle::strideAngle)
        .Field("kneeBend", &PoseStyle::kneeBend)
        .Field("armSwingAngle", &PoseStyle::armSwingAngle)
        .Field("bobHeight", &PoseStyle::bobHeight)
        .Field("landingSquash", &PoseStyle::landingSquash)
        .Field("deathDrop", &PoseStyle::deathDrop);
}

}  // namespace engine

/*
 * Places each child from its index alone, so sorting again gives the same layout instead of adding
 * to it, and the first child sits at the local origin.
 */
#include "game/level/platforms/SpiralSortP.h"

#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"

void SpiralSortP::Sort() {
    const auto& children = transform().Children();
    for (size_t i = 0; i < children.size(); ++i) {
        const float step = static_cast<float>(i);
        // With stepAngle 30 and stepHeight 0.5, child 2 is turned 60 degrees and raised by 1.
        children[i]->SetLocalEulerAngles({0.f, stepAngle * step, 0.f});
        children[i]->SetLocalPosition({0.f, stepHeight * step, 0.f});
    }
}

void SpiralSortP::RegisterType() {
    engine::TypeRegistry::Component<SpiralSortP>("SpiralSortP")
        .Field("stepHeight", &SpiralSortP::stepHeight)
        .Field("stepAngle", &SpiralSortP::stepAngle);
}

/*
 * Passes the transform's current position and the authored size, colour and wire flag to the
 * shared shape list, so each call records one more sphere where the object stands at that moment.
 */
#include "extension/GizmosDrawR.h"

#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/GizmosExtension.h"

namespace VornExtension {

void GizmosDrawR::DrawGizmos() const {
    GizmosExtension::DrawSphere(transform().Position(), size, gizmosColor, useWireSphere);
}

void GizmosDrawR::RegisterType() {
    engine::TypeRegistry::Component<GizmosDrawR>("GizmosDrawR")
        .Field("size", &GizmosDrawR::size)
        .Field("gizmosColor", &GizmosDrawR::gizmosColor)
        .Field("useWireSphere", &GizmosDrawR::useWireSphere);
}

}  // namespace VornExtension

#include "extension/GizmosDrawR.h"

#include "engine/core/Transform.h"
#include "extension/GizmosExtension.h"

namespace VornExtension {

void GizmosDrawR::DrawGizmos() const {
    GizmosExtension::DrawSphere(transform().Position(), size, gizmosColor, useWireSphere);
}

}  // namespace VornExtension

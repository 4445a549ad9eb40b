/*
 * Stores a line's points and hands them out as kept or converted to world space. Indexed writes do
 * not grow the list, so code sizes it with SetPositionCount() before calling SetPosition().
 */
#include "engine/render/LineRenderer.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

// A negative count is taken as 0, which empties the line; a smaller count drops points from the
// end.
void LineRenderer::SetPositionCount(int count) {
    positions.resize(static_cast<size_t>(std::max(0, count)), Vector3(0.f));
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    ENGINE_ASSERT(index >= 0 && index < PositionCount(),
                  fmt::format("SetPosition({}) on a line of {} positions; SetPositionCount first", index,
                              PositionCount()));
    positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    ENGINE_ASSERT(index >= 0 && index < PositionCount(),
                  fmt::format("GetPosition({}) on a line of {} positions", index, PositionCount()));
    return positions[static_cast<size_t>(index)];
}

// The index goes through at(), so a bad one throws std::out_of_range. Local points are transformed
// at each call and so follow the object as it moves.
Vector3 LineRenderer::WorldPosition(int index) const {
    const Vector3& p = positions.at(static_cast<size_t>(index));
    return useWorldSpace ? p : transform().TransformPoint(p);
}

void LineRenderer::RegisterType() {
    TypeRegistry::Component<LineRenderer>("LineRenderer")
        .Base<Renderer>()
        .Field("positions", &LineRenderer::positions)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop);
}

}  // namespace engine

/*
 * Both calls forward to GetPositions and return its result by value, so the two names are
 * interchangeable for a caller.
 */
#include "extension/LineRendererExtension.h"

#include "engine/render/LineRenderer.h"

namespace VornExtension {

std::vector<engine::Vector3> LineRendererExtension::GetPoints(const engine::LineRenderer& line) {
    return line.GetPositions();
}

std::vector<engine::Vector3> LineRendererExtension::ListPosition(const engine::LineRenderer& line) {
    return line.GetPositions();
}

}  // namespace VornExtension

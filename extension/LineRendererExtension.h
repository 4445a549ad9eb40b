#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class LineRenderer;
}

namespace VornExtension {

// Copies of a line's points, in the space the line keeps them in.
class LineRendererExtension {
  public:
    static std::vector<engine::Vector3> GetPoints(const engine::LineRenderer& line);
    static std::vector<engine::Vector3> ListPosition(const engine::LineRenderer& line);
};

}  // namespace VornExtension

#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Complete: reaches the end point. Partial: ends at the reachable point nearest to it. Invalid: no path.
enum class NavMeshPathStatus { Complete, Partial, Invalid };

// A path over the navigation mesh as the turning points a straight walk passes, start and end included.
// Reusing one object across queries keeps its storage: no allocation once it has grown.
struct NavMeshPath {
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;

    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::Invalid;
    }
};

}  // namespace engine

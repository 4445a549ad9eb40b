#pragma once
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
struct ClimbConfig;

// Finds a ledge in front of the character with two downward hand probes, and lays out the pull-up.
class LedgeProbe {
  public:
    struct Body {
        engine::Vector3 position{0.f};
        // The graphic's facing; only its horizontal part counts.
        engine::Vector3 forward{0.f, 0.f, 1.f};
        float radius = 0.f;
        float height = 0.f;
        // Its own colliders never block the room check.
        const engine::GameObject* self = nullptr;
    };

    // The midpoint of both hands' hits on a top flatter than the config's AngleThreshold with room for the
    // capsule above, if any.
    static std::optional<engine::Vector3> Find(const Body& body, const ClimbConfig& config);
    // Where the character hangs at the start: at most `climbStep` from the ledge horizontally, below it.
    static engine::Vector3 StartPoint(const engine::Vector3& position, const engine::Vector3& climbingPoint,
                                      float climbStep, float beginOffset, float graphicHeight);
    // The pull-up from `position` onto `climbingPoint`: up first, then over the edge; 13 points.
    static std::vector<engine::Vector3> Path(const engine::Vector3& position,
                                             const engine::Vector3& climbingPoint);
};

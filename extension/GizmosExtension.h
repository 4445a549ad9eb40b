#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace VornExtension {

// Debug shapes for the editor view: drawing only records them in a list that a debug renderer (or a test)
// reads and clears. The list empties when the engine shuts down.
class GizmosExtension {
  public:
    struct Line {
        engine::Vector3 from{0.f};
        engine::Vector3 to{0.f};
        engine::Color color;
    };
    struct Sphere {
        engine::Vector3 center{0.f};
        float radius = 0.f;
        engine::Color color;
        bool wire = false;
    };

    static void DrawLine(const engine::Vector3& from, const engine::Vector3& to, const engine::Color& color);
    static void DrawSphere(const engine::Vector3& center, float radius, const engine::Color& color,
                           bool wire);
    // Wire spheres at both ends and four lines along the sides, offset by ± radius across the axis.
    static void DrawCapsule(const engine::Vector3& start, const engine::Vector3& end, float radius,
                            const engine::Color& color);

    static const std::vector<Line>& Lines();
    static const std::vector<Sphere>& Spheres();
    static void Clear();
};

}  // namespace VornExtension

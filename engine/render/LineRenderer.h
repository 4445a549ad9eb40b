#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

// A ribbon through a list of points that always turns its face to the camera: laser beams, aiming lines.
// Width and colour run from the first point to the last. Unlit; `material` (optional) adds a texture
// and tint.
class LineRenderer : public Renderer {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "LineRenderer"; }
    RendererKind Kind() const override { return RendererKind::Line; }

    std::vector<Vector3> positions;
    float startWidth = 0.1f;  // world units
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;
    // Points in world space, or in the object's local space when false.
    bool useWorldSpace = true;
    // Joins the last point back to the first.
    bool loop = false;

    int PositionCount() const { return static_cast<int>(positions.size()); }
    // New points start at the origin; existing ones are kept.
    void SetPositionCount(int count);
    // Asserts that `index` is below PositionCount().
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    const std::vector<Vector3>& GetPositions() const { return positions; }
    void SetPositions(const std::vector<Vector3>& points) { positions = points; }
    // A point in world space, whichever space the line is kept in.
    Vector3 WorldPosition(int index) const;
};

}  // namespace engine

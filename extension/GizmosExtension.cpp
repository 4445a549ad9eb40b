/*
 * Collects debug lines and spheres in one shared list until Clear empties it. A capsule is broken
 * down into two spheres and four lines, so a reader of the list needs to know only those two
 * shapes. Shapes pile up from call to call, so whoever draws them must also clear them.
 */
#include "extension/GizmosExtension.h"

#include "engine/core/StaticReset.h"

namespace VornExtension {

using engine::Vector3;

namespace {

struct DrawList {
    std::vector<GizmosExtension::Line> lines;
    std::vector<GizmosExtension::Sphere> spheres;
};

DrawList& List() {
    static engine::Static<DrawList> list;
    return *list;
}

// Zero for a vector too short to have a direction, as the side offsets of an upright capsule need.
Vector3 SafeNormalize(const Vector3& v) {
    // The threshold keeps a near-zero length out of the division, which would otherwise give NaN
    // or huge components.
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vector3(0.f);
}

}  // namespace

void GizmosExtension::DrawLine(const Vector3& from, const Vector3& to, const engine::Color& color) {
    List().lines.push_back({from, to, color});
}

void GizmosExtension::DrawSphere(const Vector3& center, float radius, const engine::Color& color, bool wire) {
    List().spheres.push_back({center, radius, color, wire});
}

void GizmosExtension::DrawCapsule(const Vector3& start, const Vector3& end, float radius,
                                  const engine::Color& color) {
    DrawSphere(start, radius, color, true);
    DrawSphere(end, radius, color, true);
    const Vector3 axis = start - end;
    // The cross product is perpendicular to the axis. For an axis of (0, 2, 0) and a Left of (-1,
    // 0, 0) it is (0, 0, 2), scaled to length radius. An axis parallel to Left makes this offset
    // zero, and its two lines then run along the axis itself.
    const Vector3 across = SafeNormalize(glm::cross(axis, engine::Vectors::Left)) * radius;
    const Vector3 along = SafeNormalize(glm::cross(axis, engine::Vectors::Forward)) * radius;
    for (const Vector3& offset : {across, -across, along, -along})
        DrawLine(start + offset, end + offset, color);
}

const std::vector<GizmosExtension::Line>& GizmosExtension::Lines() {
    // The live list, not a copy: later draw calls and Clear change what the caller sees.
    return List().lines;
}

const std::vector<GizmosExtension::Sphere>& GizmosExtension::Spheres() {
    return List().spheres;
}

void GizmosExtension::Clear() {
    List().lines.clear();
    List().spheres.clear();
}

}  // namespace VornExtension

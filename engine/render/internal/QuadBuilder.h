#pragma once
// Internal to the renderer: appends quads of dynamic vertices as two triangles.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/internal/DynamicVertex.h"

namespace engine {

inline DynamicVertex MakeVertex(const Vector3& p, const Vector2& uv, const Color& c) {
    return {p.x, p.y, p.z, uv.x, uv.y, c.r, c.g, c.b, c.a};
}

// Corners in order around the quad: a, b, c, d.
inline void AppendQuad(std::vector<DynamicVertex>& out, const Vector3 (&p)[4], const Vector2 (&uv)[4],
                       const Color& ca, const Color& cb, const Color& cc, const Color& cd) {
    const DynamicVertex a = MakeVertex(p[0], uv[0], ca), b = MakeVertex(p[1], uv[1], cb),
                        c = MakeVertex(p[2], uv[2], cc), d = MakeVertex(p[3], uv[3], cd);
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
    out.push_back(a);
    out.push_back(c);
    out.push_back(d);
}

inline void AppendQuad(std::vector<DynamicVertex>& out, const Vector3 (&p)[4], const Vector2 (&uv)[4],
                       const Color& color) {
    AppendQuad(out, p, uv, color, color, color, color);
}

}  // namespace engine

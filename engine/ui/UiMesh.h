#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Triangles a graphic draws, in its rectangle's local units; texture coordinates 0..1 from the bottom left.
struct UiMesh {
    struct Vertex {
        Vector2 position{0.f, 0.f};
        Vector2 uv{0.f, 0.f};
        Color color;
    };

    std::vector<Vertex> vertices;
    // Three per triangle, into `vertices`.
    std::vector<std::uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    std::uint32_t AddVertex(Vector2 position, Vector2 uv, Color color) {
        vertices.push_back({position, uv, color});
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        indices.insert(indices.end(), {a, b, c});
    }
    // An axis-aligned quad with its texture coordinates.
    void AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color color) {
        const std::uint32_t a = AddVertex(min, uvMin, color);
        const std::uint32_t b = AddVertex({min.x, max.y}, {uvMin.x, uvMax.y}, color);
        const std::uint32_t c = AddVertex(max, uvMax, color);
        const std::uint32_t d = AddVertex({max.x, min.y}, {uvMax.x, uvMin.y}, color);
        AddTriangle(a, b, c);
        AddTriangle(c, d, a);
    }
};

}  // namespace engine

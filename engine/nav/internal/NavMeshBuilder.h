#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class NavMeshData;

// Runs the voxel build over world-space triangles and makes the mesh. Internal to engine/nav.
class NavMeshBuilder {
  public:
    struct Input {
        std::vector<float> vertices;       // x, y, z per vertex
        std::vector<int> triangles;        // three vertex indices per triangle
        std::vector<unsigned char> areas;  // per triangle: 0 obstacle, 1..16 walkable area
    };
    struct Config {
        float agentRadius, agentHeight, agentMaxClimb, agentMaxSlope, cellSize, cellHeight;
    };
    // Null when no walkable polygon results or the build fails; `where` names the source in messages.
    static std::unique_ptr<NavMeshData> Build(const Input& input, const Config& config,
                                              const std::string& where);
};

}  // namespace engine

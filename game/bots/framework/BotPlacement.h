#pragma once
#include <string>

namespace engine {
class Scene;
}

// Checks a loaded scene whose navigation mesh is built: every bot must stand on the mesh, and every place
// it walks to (its guard points) must lie on it, or the bot stands still or walks into a wall in play.
class BotPlacement {
  public:
    // Metres a bot or a point may lie beside the nearest walkable point (the mesh stops an agent's radius
    // short of walls).
    static constexpr float Tolerance = 0.6f;
    // Metres above or below a point within which the mesh is looked for.
    static constexpr float Reach = 1.f;

    // Logs an error naming `file` and the object for each bot or point off the mesh; returns how many.
    static int ReportOffMesh(engine::Scene& scene, const std::string& file);
};

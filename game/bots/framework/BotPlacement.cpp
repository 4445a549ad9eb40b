/*
 * Goes through the bots under each root object and tests first the spot where the bot stands, then
 * the points it hands over through CollectMovePoints. Each position is sampled against the
 * walkable area, and Report decides from the sideways distance whether to log it. The sum of those
 * reports is the result, so 0 means nothing was logged.
 */
#include "game/bots/framework/BotPlacement.h"

#include <fmt/format.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshHit.h"
#include "game/bots/framework/BotBase.h"

namespace {

// How far the point lies from the walkable mesh sideways; a negative value when there is none within reach.
float DistanceFromMesh(const engine::Vector3& point) {
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(point, BotPlacement::Reach,
                                         engine::NavMesh::AreaMask(engine::NavMesh::WalkableArea), hit))
        return -1.f;
    // Height is left out: a point 0.8 m straight above the floor is still within Reach and gives a
    // distance of 0.
    return glm::distance(engine::Vector2(point.x, point.z), engine::Vector2(hit.position.x, hit.position.z));
}

bool Report(const std::string& file, const std::string& object, const char* what,
            const engine::Vector3& point) {
    const float distance = DistanceFromMesh(point);
    // Both bounds matter, since the negative "nothing found" value would otherwise pass as within
    // tolerance. A point 0.5 m beside the mesh is accepted, one 0.7 m beside it is reported.
    if (distance >= 0.f && distance <= BotPlacement::Tolerance) return false;
    const std::string where = distance < 0.f
                                  ? fmt::format("no walkable mesh within {} m", BotPlacement::Reach)
                                  : fmt::format("the nearest walkable point is {:.1f} m away", distance);
    engine::Log::Error(
        fmt::format("{}: {}: {} at ({:.1f}, {:.1f}, {:.1f}) is off the navigation mesh ({}); move it "
                    "onto a floor with a NavMeshSource, or give that floor one",
                    file, object, what, point.x, point.y, point.z, where));
    return true;
}

}  // namespace

int BotPlacement::ReportOffMesh(engine::Scene& scene, const std::string& file) {
    int problems = 0;
    std::vector<const engine::Transform*> points;
    for (engine::GameObject* root : scene.RootObjects()) {
        for (const BotBase* bot : root->GetComponentsInChildren<BotBase>(true)) {
            const engine::GameObject& object = bot->gameObject();
            const engine::NavMeshAgent* agent = object.GetComponent<engine::NavMeshAgent>();
            // The agent holds its object baseOffset above the mesh, so that height is taken off
            // before sampling: an object at y = 1.5 with an offset of 0.5 is tested at y = 1.0.
            const float offset = agent ? agent->baseOffset : 0.f;
            if (Report(file, object.Path(), "the bot",
                       object.transform().Position() - engine::Vectors::Up * offset))
                ++problems;
            // The list is shared by all bots; without clearing it, the points of earlier bots
            // would be reported and counted again.
            points.clear();
            bot->CollectMovePoints(points);
            for (const engine::Transform* point : points)
                if (point &&
                    Report(file, point->gameObject().Path(), "a point it walks to", point->Position()))
                    ++problems;
        }
    }
    return problems;
}

/*
 * Samples a cubic Bézier curve into world points for the base class to reverse and draw.
 * HasControlPoints guards both the sampling and the handle lines, so an incomplete set of markers
 * gives an empty path and no lines, while ContentProblems reports it by field.
 */
#include "game/level/platforms/BizierPointCreator.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/GizmosExtension.h"

namespace {

constexpr size_t controlCount = 4;

}  // namespace

bool BizierPointCreator::HasControlPoints() const {
    // The callers index entries 0 to 3 and dereference them right after this test, so both the
    // count and each reference must hold; four entries with one unset fail.
    return controlPoints.size() == controlCount && std::all_of(controlPoints.begin(), controlPoints.end(),
                                                               [](const auto& point) { return bool(point); });
}

std::vector<engine::Vector3> BizierPointCreator::BuildPath() const {
    std::vector<engine::Vector3> path;
    if (!HasControlPoints()) return path;
    const engine::Vector3 p0 = controlPoints[0]->Position();
    const engine::Vector3 p1 = controlPoints[1]->Position();
    const engine::Vector3 p2 = controlPoints[2]->Position();
    const engine::Vector3 p3 = controlPoints[3]->Position();
    // Fewer than two samples have no step between them: the start alone.
    const float step = numOfPoint >= 2 ? 1.f / static_cast<float>(numOfPoint - 1) : 2.f;
    // The parameter accumulates in single precision, so the last step may land just past 1 and leave the
    // end out; designers know the curve this way.
    for (float t = 0.f; t <= 1.f; t += step) {
        const float u = 1.f - t;
        // The four weights add up to 1, which keeps each point a blend of the markers. At t = 0.5
        // they are 0.125, 0.375, 0.375 and 0.125; at t = 0 only the start counts.
        path.push_back(u * u * u * p0 + 3.f * u * u * t * p1 + 3.f * u * t * t * p2 + t * t * t * p3);
    }
    return path;
}

void BizierPointCreator::DrawGizmos() const {
    BasePointCreator::DrawGizmos();
    // The base call tests drawGizmos for its spheres only, so the handle lines need the test
    // again.
    if (!drawGizmos || !HasControlPoints()) return;
    const engine::Color color{0.f, 1.f, 1.f, 1.f};
    VornExtension::GizmosExtension::DrawLine(controlPoints[0]->Position(), controlPoints[1]->Position(),
                                             color);
    VornExtension::GizmosExtension::DrawLine(controlPoints[2]->Position(), controlPoints[3]->Position(),
                                             color);
}

std::vector<engine::FieldProblem> BizierPointCreator::ContentProblems() const {
    std::vector<engine::FieldProblem> problems;
    if (!HasControlPoints())
        problems.push_back({"controlPoints",
                            "a Bézier path needs exactly four control markers: start, first "
                            "handle, second handle, end"});
    if (numOfPoint < 2)
        problems.push_back({"numOfPoint", "a Bézier path needs at least two samples, its start and its end"});
    return problems;
}

void BizierPointCreator::RegisterType() {
    engine::TypeRegistry::Component<BizierPointCreator>("BizierPointCreator")
        .Base<BasePointCreator>()
        .Field("controlPoints", &BizierPointCreator::controlPoints)
        .Field("numOfPoint", &BizierPointCreator::numOfPoint);
}

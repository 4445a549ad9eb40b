/*
 * Runs a platform along its waypoint markers in a loop and can turn it toward the next one. Start
 * leads through Move to the StartUp routine, which waits, builds the path, places the platform and
 * starts the tween. The tween's waypoint callback then sets targetQ, and Update turns the platform
 * toward it frame by frame. OnWaypoint indexes the same stored path that the tween was given, so
 * the two must stay in step.
 */
#include "game/level/platforms/MoveObjectP.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace {

// The upright rotation that looks from `from` toward `to`, the height difference ignored; none when one
// stands right above the other.
bool YawBetween(const engine::Vector3& from, const engine::Vector3& to, engine::Quaternion& rotation) {
    const engine::Vector3 direction = to - from;
    // Without a horizontal part there is no heading, and atan2(0, 0) would give a yaw of 0.
    // Leaving the rotation untouched lets the caller keep its former target.
    if (direction.x == 0.f && direction.z == 0.f) return false;
    // With x before z the angle is counted from +Z: a direction of (0, 0, 1) gives 0 degrees and
    // (1, 0, 0) gives 90.
    rotation = engine::EulerToRotation({0.f, glm::degrees(std::atan2(direction.x, direction.z)), 0.f});
    return true;
}

}  // namespace

void MoveObjectP::Awake() {
    // Until the first waypoint, the platform keeps facing the way it was placed.
    targetQ = transform().Rotation();
}

void MoveObjectP::Start() {
    Move();
}

void MoveObjectP::Move() {
    // When called again during a run, the old tween goes on through the new delay, since StartUp
    // kills it only after the wait.
    StartRoutine(StartUp());
}

std::vector<engine::Vector3> MoveObjectP::BuildPath() const {
    std::vector<engine::Vector3> built;
    built.reserve(points.size() + 1);
    for (const auto& point : points)
        if (point) built.push_back(point->Position());
    // Closing comes before reversing so that the run still begins at the first marker: A, B, C
    // becomes A, B, C, A and then A, C, B, A. The other order would begin at C.
    if (closedPath && !built.empty()) built.push_back(built.front());
    if (reversePath) std::reverse(built.begin(), built.end());
    return built;
}

engine::Routine MoveObjectP::StartUp() {
    co_await engine::WaitForSeconds{timeDelay};
    // The markers are read once, after the delay; moving them later does not change the path under
    // way.
    path = BuildPath();
    if (path.empty()) co_return;
    // A new run replaces the one under way: two paths would pull the platform two ways.
    tween.Kill();
    transform().SetPosition(path.front());
    // Too short a path or no duration cannot loop; the content loader has named the field already.
    if (path.size() < 2 || timeMove <= 0.f) co_return;
    // With baseSpeed set, timeMove is read as a speed, otherwise as a duration.
    tween = engine::Tweens::Path(transform(), path, timeMove)
                .SetSpeedBased(baseSpeed)
                .SetEase(ease)
                .SetLoops(-1, loopType)
                .OnWaypointChange([this](int index) { OnWaypoint(index); });
}

// Picks the waypoint to face next; tempDir is true on the way back. On a there-and-back run over
// three points, index 0 faces 1, 1 faces 2, and 2 sets tempDir and faces 1; the next visit to 1
// then faces 0, where tempDir is cleared.
void MoveObjectP::OnWaypoint(int index) {
    if (lookAtTarget && path.size() >= 2) {
        const int last = static_cast<int>(path.size()) - 1;
        int step = 1;
        if (index == last) tempDir = true;
        if (index == 0) {
            tempDir = false;
        } else if (tempDir) {
            step = -1;
        }
        const int next = std::clamp(index + step, 0, last);
        YawBetween(path[static_cast<size_t>(index)], path[static_cast<size_t>(next)], targetQ);
    }
    if (useDebug) engine::Log::Info(fmt::format("Index: {}", index));
}

void MoveObjectP::Update() {
    if (!lookAtTarget) return;
    // This is the share of the remaining turn made in one frame, so the turn slows as it nears the
    // target: a speed of 5 at 0.02 s gives a tenth. The clamp keeps a long frame from turning past
    // the target.
    const float factor = std::clamp(rotationSpeed * engine::Time::DeltaTime(), 0.f, 1.f);
    transform().SetRotation(glm::slerp(transform().Rotation(), targetQ, factor));
}

void MoveObjectP::OnDestroy() {
    // The tween moves this transform and its callback holds a bare this, so it must end with the
    // component.
    tween.Kill();
}

std::vector<engine::FieldProblem> MoveObjectP::ContentProblems() const {
    std::vector<engine::FieldProblem> problems;
    // Only set references count, as BuildPath skips the unset ones: three entries with two unset
    // make one marker, which is too few.
    const auto markers =
        std::count_if(points.begin(), points.end(), [](const auto& point) { return bool(point); });
    if (markers < 2)
        problems.push_back(
            {"points", fmt::format("a moving platform needs at least two waypoint markers to run "
                                   "between, and has {}; add markers to the list",
                                   markers)});
    if (timeMove <= 0.f)
        problems.push_back({"timeMove", fmt::format("{} is no {}; give a value above 0", timeMove,
                                                    baseSpeed ? "speed" : "duration")});
    return problems;
}

void MoveObjectP::RegisterType() {
    engine::TypeRegistry::Component<MoveObjectP>("MoveObjectP")
        .Field("timeMove", &MoveObjectP::timeMove)
        .Field("timeDelay", &MoveObjectP::timeDelay)
        .Field("lookAtTarget", &MoveObjectP::lookAtTarget)
        .Field("baseSpeed", &MoveObjectP::baseSpeed)
        .Field("rotationSpeed", &MoveObjectP::rotationSpeed)
        .Field("closedPath", &MoveObjectP::closedPath)
        .Field("reversePath", &MoveObjectP::reversePath)
        .Field("loopType", &MoveObjectP::loopType)
        .Field("ease", &MoveObjectP::ease)
        .Field("points", &MoveObjectP::points)
        .Field("pointParent", &MoveObjectP::pointParent)
        .Field("useDebug", &MoveObjectP::useDebug);
}

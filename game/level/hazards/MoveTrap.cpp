/*
 * Moves one body along its markers and back with a single coroutine and two reusable tweens.
 * Start, and each later OnEnable, go through Move, which clears the old cycle and launches Cycle.
 * Cycle waits, reads the marker positions, then has Run play the outward tween and, after the
 * halt, the back one. Disabling or destroying the trap goes through Stop, which ends the coroutine
 * and the tweens together.
 */
#include "game/level/hazards/MoveTrap.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"

void MoveTrap::Start() {
    // Until this is set OnEnable does nothing, so an enable that comes before Start doesn't begin
    // a cycle of its own.
    started = true;
    Move();
}

void MoveTrap::OnEnable() {
    // Switched off and on again: a fresh cycle, as the one under way was dropped.
    if (started) Move();
}

void MoveTrap::OnDisable() {
    Stop();
}

void MoveTrap::OnDestroy() {
    Stop();
}

void MoveTrap::Move() {
    Stop();
    // Tested after Stop, so calling Move on a disabled trap still ends the old cycle but begins no
    // new one.
    if (!IsActiveAndEnabled()) return;
    cycle = StartRoutine(Cycle());
}

void MoveTrap::Stop() {
    StopRoutine(cycle);
    tween.Kill();
    outwardRun.Kill();
    backRun.Kill();
}

engine::Routine MoveTrap::Cycle() {
    // One routine for the whole life of the cycle, and the same two runs restarted each time round.
    while (true) {
        co_await engine::WaitForSeconds{timeDelay};
        engine::Transform* body = TrapOri.Get();
        // Ending here is final for this cycle: only another Move, from a call or from enabling the
        // trap again, starts the next. ReadPath also guarantees at least two points, which makes
        // path.front() valid below.
        if (!body || !ReadPath()) co_return;
        // Wherever the body was put meanwhile.
        body->SetPosition(path.front());
        Run(*body, true);
        // The wait ends when the run completes and also when its handle is empty, so a killed
        // tween can't hold the routine for ever.
        co_await engine::WaitWhile{[this] { return outwardRun && !outwardRun.IsComplete(); }};
        co_await engine::WaitForSecondsRealtime{TurnPause};
        // Looked up again because the body may have been destroyed during the run or the halt.
        body = TrapOri.Get();
        if (!body) co_return;
        Run(*body, false);
        co_await engine::WaitWhile{[this] { return backRun && !backRun.IsComplete(); }};
    }
}

bool MoveTrap::ReadPath() {
    path.clear();
    // Unset markers are skipped and the order of the rest is kept: four markers with one unset
    // give a path of three points.
    for (const engine::Ref<engine::Transform>& point : points)
        if (point) path.push_back(point->Position());
    return path.size() >= 2;
}

void MoveTrap::Run(engine::Transform& body, bool outward) {
    // The tweens hold the points and the body they were made with, so a change in either discards
    // both. The back run of the same cycle finds path unchanged, since ReadPath is called only
    // before the outward one.
    if (path != runPath || runBody != &body) {
        outwardRun.Kill();
        backRun.Kill();
        runPath = path;
        runBody = &body;
    }
    engine::Tween& run = outward ? outwardRun : backRun;
    if (run) {
        run.Restart();
    } else if (outward) {
        // Auto-kill is off so that the finished tween is still there to restart in the next cycle.
        run = engine::Tweens::Path(body, path, timeMoveClose).SetEase(ease).SetAutoKill(false);
    } else {
        // Markers A, B, C become C, B, A, so the body retraces its way through the middle points.
        std::vector<engine::Vector3> reversed(path.rbegin(), path.rend());
        run = engine::Tweens::Path(body, std::move(reversed), timeMoveOpen).SetAutoKill(false);
    }
    tween = run;
}

std::vector<engine::FieldProblem> MoveTrap::ContentProblems() const {
    std::vector<engine::FieldProblem> problems;
    // Counts set markers only, as ReadPath does, so a list of three with two unset is reported as
    // holding 1.
    const auto markers = std::ranges::count_if(points, [](const auto& point) { return bool(point); });
    if (markers < 2)
        problems.push_back(
            {"points",
             fmt::format("it holds {} marker{}; the trap travels from the first to the last, so give at "
                         "least 2",
                         markers, markers == 1 ? "" : "s")});
    return problems;
}

void MoveTrap::RegisterType() {
    engine::TypeRegistry::Component<MoveTrap>("MoveTrap")
        .Field("timeMoveClose", &MoveTrap::timeMoveClose)
        .Field("timeMoveOpen", &MoveTrap::timeMoveOpen)
        .Field("TrapOri", &MoveTrap::TrapOri)
        .Field("timeDelay", &MoveTrap::timeDelay)
        .Field("ease", &MoveTrap::ease)
        .Field("points", &MoveTrap::points);
}

#include "game/level/hazards/MoveTrap.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"

void MoveTrap::Start() {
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
    if (!IsActiveAndEnabled()) return;
    cycle = StartRoutine(Cycle());
}

void MoveTrap::Stop() {
    StopRoutine(cycle);
    tween.Kill();
    turnPause.Kill();
}

engine::Routine MoveTrap::Cycle() {
    co_await engine::WaitForSeconds{timeDelay};
    engine::Transform* body = TrapOri.Get();
    path.clear();
    for (const engine::Ref<engine::Transform>& point : points)
        if (point) path.push_back(point->Position());
    if (!body || path.size() < 2) co_return;
    // Wherever the body was put meanwhile.
    body->SetPosition(path.front());
    tween =
        engine::Tweens::Path(*body, path, timeMoveClose).SetEase(ease).OnComplete([this] { OnArrived(); });
}

void MoveTrap::OnArrived() {
    std::ranges::reverse(path);
    turnPause = engine::Tweens::DelayedCall(
                    TurnPause,
                    [this] {
                        engine::Transform* body = TrapOri.Get();
                        if (!body) return;
                        tween =
                            engine::Tweens::Path(*body, path, timeMoveOpen).OnComplete([this] { OnBack(); });
                    },
                    true)
                    .SetTarget(this);
}

void MoveTrap::OnBack() {
    std::ranges::reverse(path);
    cycle = StartRoutine(Cycle());
}

std::vector<engine::FieldProblem> MoveTrap::ContentProblems() const {
    std::vector<engine::FieldProblem> problems;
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

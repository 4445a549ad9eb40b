/*
 * Carries a part between two local poses, starting from wherever it is now. Opening and closing
 * share one path: TweenTo records the start, the goal and the turn in fields, Prepare builds or
 * reuses two value tweens, and their callbacks write the pose from those fields. The finish
 * callback hangs on the position tween alone. A newer command replaces or drops that callback
 * first, so a cancelled transition stays silent.
 */
#include "game/level/switches/TransformToggler.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"

std::string TransformToggler::toggleID() const {
    return "toggle_" + std::to_string(GetInstanceID());
}

void TransformToggler::SetConfig(const TransformConfigs& config) {
    if (!main) return;
    main->SetLocalPosition(config.Position);
    main->SetLocalEulerAngles(config.Angle);
    main->SetLocalScale(config.Scale);
}

// The tweens are stopped before the pose is written; one still running would move the part away
// again.
void TransformToggler::SetState(bool isOpen) {
    engine::Tweens::Kill(toggleID());
    pendingFinish = nullptr;
    SetConfig(isOpen ? openConfig : closeConfig);
}

void TransformToggler::Open(std::function<void()> finish) {
    TweenTo(openConfig, std::move(finish));
}

void TransformToggler::Close(std::function<void()> finish) {
    TweenTo(closeConfig, std::move(finish));
}

void TransformToggler::TweenTo(const TransformConfigs& config, std::function<void()> finish) {
    // A transition under way is cancelled: its finish is dropped, and the drivers start over below.
    pendingFinish = std::move(finish);
    if (!main) {
        engine::Tweens::Kill(toggleID());
        // Nothing to move (reported with the content): the part counts as arrived, so that a button
        // driving it still finishes its press.
        Finished();
        return;
    }
    fromPosition = main->LocalPosition();
    toPosition = config.Position;
    travel = glm::length(toPosition - fromPosition);
    fromScale = main->LocalScale();
    toScale = config.Scale;
    // The shortest way round, as a rotation tween turns.
    fromRotation = glm::normalize(main->LocalRotation());
    engine::Quaternion to = glm::normalize(engine::EulerToRotation(config.Angle));
    // A quaternion and its negative are the same rotation. The one with the non-negative dot is
    // nearer, so a turn of 270 degrees becomes 90 degrees the other way.
    if (glm::dot(fromRotation, to) < 0.f) to = -to;
    const engine::Quaternion delta = glm::normalize(to * glm::inverse(fromRotation));
    // w is the cosine of half the angle: 0.7071 gives 2 * 0.785 = 1.571 rad, a quarter turn.
    // Rounding can push w past 1, where acos is NaN, hence the clamp.
    turnAngle = 2.f * std::acos(glm::clamp(delta.w, -1.f, 1.f));
    const float sine = std::sqrt(std::max(0.f, 1.f - delta.w * delta.w));
    // With next to no turn this would divide by almost zero; another unit axis serves, as the
    // angle is about 0 too.
    turnAxis =
        sine > 1e-6f ? engine::Vector3(delta.x, delta.y, delta.z) / sine : engine::Vector3(0.f, 1.f, 0.f);
    Prepare();
    drivers.position.Restart();
    drivers.turn.Restart();
}

// Reads `travel`, so TweenTo must set it first. The handles are tested along with the timing,
// because SetState kills the tweens without resetting the recorded values. Speed-based, 3 units at
// 2 per second take 1.5 s, while the turn still takes 2 s.
void TransformToggler::Prepare() {
    const float positionLength = setSpeedBase ? travel : timeOpen;
    if (drivers.position && drivers.turn && drivers.ease == ease && drivers.speedBased == setSpeedBase &&
        drivers.positionLength == positionLength && drivers.turnSeconds == timeOpen)
        return;
    // The old pair goes first: killing by id after the new pair is made would end that one too.
    engine::Tweens::Kill(toggleID());
    const std::string id = toggleID();
    // Speed-based, the driver counts metres, so that the tween's own speed rule sets its duration.
    drivers.position =
        (setSpeedBase
             ? engine::Tweens::Value(
                   0.f, travel, timeOpen,
                   [this](float metres) { ApplyPosition(travel > 0.f ? metres / travel : 1.f); })
             : engine::Tweens::Value(0.f, 1.f, timeOpen, [this](float progress) { ApplyPosition(progress); }))
            .SetSpeedBased(setSpeedBase)
            .SetEase(ease)
            .SetId(id)
            .SetTarget(this)
            .SetAutoKill(false)
            .OnComplete([this] { Finished(); });
    drivers.turn = engine::Tweens::Value(0.f, 1.f, timeOpen, [this](float progress) { ApplyTurn(progress); })
                       .SetEase(ease)
                       .SetId(id)
                       .SetTarget(this)
                       .SetAutoKill(false);
    drivers.positionLength = positionLength;
    drivers.turnSeconds = timeOpen;
    drivers.ease = ease;
    drivers.speedBased = setSpeedBase;
}

void TransformToggler::ApplyPosition(float progress) {
    if (main) main->SetLocalPosition(fromPosition + (toPosition - fromPosition) * progress);
}

void TransformToggler::ApplyTurn(float progress) {
    if (!main) return;
    // Worked out from the start pose each time, so rounding does not add up.
    main->SetLocalRotation(glm::normalize(glm::angleAxis(turnAngle * progress, turnAxis) * fromRotation));
    main->SetLocalScale(fromScale + (toScale - fromScale) * progress);
}

void TransformToggler::Finished() {
    // Moved out first: the finish may start the next transition, with a finish of its own.
    std::function<void()> finish = std::move(pendingFinish);
    pendingFinish = nullptr;
    if (finish) finish();
}

// The tween callbacks hold a bare `this`, so they must not outlive the component.
void TransformToggler::OnDestroy() {
    engine::Tweens::Kill(toggleID());
}

std::vector<engine::FieldProblem> TransformToggler::ContentProblems() const {
    std::vector<engine::FieldProblem> problems;
    if (!main)
        problems.push_back(
            {"main", "it is empty: the toggler has nothing to move; point it at the moving part"});
    // Written as a negation so that NaN is reported too. Without setSpeedBase, 0 is accepted.
    if (setSpeedBase && !(timeOpen > 0.f))
        problems.push_back(
            {"timeOpen", fmt::format("{} is a speed with setSpeedBase and must be above 0 (units "
                                     "per second)",
                                     timeOpen)});
    else if (timeOpen < 0.f)
        problems.push_back(
            {"timeOpen", fmt::format("{} is below 0; give the seconds of a transition", timeOpen)});
    return problems;
}

void TransformToggler::RegisterType() {
    engine::TypeRegistry::Component<TransformToggler>("TransformToggler")
        .Base<Toggler>()
        .Field("main", &TransformToggler::main)
        .Field("timeOpen", &TransformToggler::timeOpen)
        .Field("setSpeedBase", &TransformToggler::setSpeedBase)
        .Field("ease", &TransformToggler::ease)
        .Field("closeConfig", &TransformToggler::closeConfig)
        .Field("openConfig", &TransformToggler::openConfig);
}

#include "game/level/switches/TransformToggler.h"

#include <fmt/format.h>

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

void TransformToggler::SetState(bool isOpen) {
    engine::Tweens::Kill(toggleID());
    SetConfig(isOpen ? openConfig : closeConfig);
}

void TransformToggler::Open(std::function<void()> finish) {
    TweenTo(openConfig, std::move(finish));
}

void TransformToggler::Close(std::function<void()> finish) {
    TweenTo(closeConfig, std::move(finish));
}

void TransformToggler::TweenTo(const TransformConfigs& config, std::function<void()> finish) {
    const std::string id = toggleID();
    engine::Tweens::Kill(id);
    if (!main) {
        // Nothing to move (reported with the content): the part counts as arrived, so that a button
        // driving it still finishes its press.
        if (finish) finish();
        return;
    }
    engine::Tween move = engine::Tweens::LocalMove(*main, config.Position, timeOpen)
                             .SetEase(ease)
                             .SetSpeedBased(setSpeedBase)
                             .SetId(id);
    if (finish) move.OnComplete(std::move(finish));
    engine::Tweens::LocalRotate(*main, config.Angle, timeOpen).SetEase(ease).SetId(id);
    engine::Tweens::Scale(*main, config.Scale, timeOpen).SetEase(ease).SetId(id);
}

void TransformToggler::OnDestroy() {
    engine::Tweens::Kill(toggleID());
}

std::vector<engine::FieldProblem> TransformToggler::ContentProblems() const {
    std::vector<engine::FieldProblem> problems;
    if (!main)
        problems.push_back(
            {"main", "it is empty: the toggler has nothing to move; point it at the moving part"});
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

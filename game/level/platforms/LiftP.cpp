/*
 * Moves the lift between two markers with a single tween kept in moveTween. Go starts it toward
 * the destination, and ResetPosition stops it and puts the lift back at its start. Both call the
 * base class first, so its part runs even when a marker is unset.
 */
#include "game/level/platforms/LiftP.h"

#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"

void LiftP::ResetPosition() {
    TransporterP::ResetPosition();
    // The tween is stopped before the lift is placed; one still running would carry it off the
    // start marker again.
    moveTween.Kill();
    if (startPos) transform().SetPosition(startPos->Position());
}

void LiftP::Go() {
    TransporterP::Go();
    if (!destination) return;
    // In the physics step, so the lift's collider and the rider it carries move in the same step.
    moveTween = engine::Tweens::Move(transform(), destination->Position(), timeMove)
                    .SetEase(engine::Ease::Linear)
                    .SetUpdate(engine::UpdateMode::Physics);
}

void LiftP::OnDestroy() {
    // The tween moves this object's transform, so it must not outlive the lift.
    moveTween.Kill();
}

std::vector<engine::FieldProblem> LiftP::ContentProblems() const {
    std::vector<engine::FieldProblem> problems;
    if (!startPos)
        problems.push_back({"startPos", "a lift needs the marker it waits at; set startPos to a transform"});
    if (!destination)
        problems.push_back(
            {"destination", "a lift needs the marker it travels to; set destination to a transform"});
    return problems;
}

void LiftP::RegisterType() {
    engine::TypeRegistry::Component<LiftP>("LiftP")
        .Base<TransporterP>()
        .Field("timeMove", &LiftP::timeMove)
        .Field("startPos", &LiftP::startPos)
        .Field("destination", &LiftP::destination);
}

/*
 * Sails the transform along a path tween through the markers that are set, and turns it frame by
 * frame toward a shared target rotation. Go, reached from the base class's trigger, collects the
 * marker positions and hands them to Move. The tween's waypoint callback only sets targetQ; Update
 * does the turning. ResetPosition ends the voyage and puts the ship back at its first set marker.
 */
#include "game/level/platforms/ShipP.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "extension/TransformExtension.h"
#include "game/player/PlayerP.h"

void ShipP::Awake() {
    // The inherited Start calls the virtual ResetPosition, which already uses this collider, so it
    // is looked up here.
    _collider = engine::Ref<engine::Collider>(gameObject().GetComponent<engine::Collider>());
    revived = PlayerP::OnRevive.Add([this] { ResetPosition(); });
}

void ShipP::ResetPosition() {
    TransporterP::ResetPosition();
    // Killed before the ship is placed, or the tween would carry it off along the route again.
    moveTween.Kill();
    const auto berth =
        std::find_if(movePoints.begin(), movePoints.end(), [](const auto& point) { return bool(point); });
    if (berth != movePoints.end()) {
        transform().SetPosition((*berth)->Position());
        // The position jumps to the berth at once, but the rotation is only a target here, so
        // Update turns the ship back gradually.
        targetQ = (*berth)->Rotation();
    }
    if (engine::Collider* own = _collider.Get()) own->SetEnabled(true);
}

void ShipP::Go() {
    TransporterP::Go();
    std::vector<engine::Vector3> path;
    path.reserve(movePoints.size());
    for (const auto& point : movePoints)
        if (point) path.push_back(point->Position());
    Move(std::move(path));
    if (engine::Collider* own = _collider.Get()) own->SetEnabled(false);
}

void ShipP::Move(std::vector<engine::Vector3> path) {
    moveTween.Kill();
    if (path.empty()) return;
    transform().SetPosition(path.front());
    // A single point has no leg to sail: the ship is placed on it and no tween starts.
    if (path.size() < 2) return;
    const int last = static_cast<int>(path.size()) - 1;
    moveTween = engine::Tweens::Path(transform(), path, speed)
                    .SetSpeedBased()
                    .SetEase(engine::Ease::Linear)
                    .OnWaypointChange([this, path = std::move(path), last](int index) {
                        // With three points last is 2: waypoints 0 and 1 look ahead to points 1
                        // and 2, while waypoint 2 has no successor and keeps the heading.
                        if (index < last)
                            targetQ = VornExtension::TransformExtension::GetCharacterLookRotation(
                                transform(), path[static_cast<size_t>(index) + 1]);
                    });
}

void ShipP::Update() {
    // At rotationSpeed 5 and a frame of 0.02 s the factor is 0.1, a tenth of the turn still left,
    // so the turn slows as it nears the target. The clamp keeps a long frame from swinging past
    // it.
    const float factor = std::clamp(rotationSpeed * engine::Time::DeltaTime(), 0.f, 1.f);
    transform().SetRotation(glm::slerp(transform().Rotation(), targetQ, factor));
}

void ShipP::OnDestroy() {
    moveTween.Kill();
}

std::vector<engine::FieldProblem> ShipP::ContentProblems() const {
    std::vector<engine::FieldProblem> problems;
    // This holds for an empty list as well as for one with only unset entries; a single set marker
    // passes.
    if (std::none_of(movePoints.begin(), movePoints.end(), [](const auto& point) { return bool(point); }))
        problems.push_back(
            {"movePoints", "a ship needs its route: add the berth marker first, then the waypoints"});
    if (speed <= 0.f) problems.push_back({"speed", "a ship sails at a speed above 0 units per second"});
    return problems;
}

void ShipP::RegisterType() {
    engine::TypeRegistry::Component<ShipP>("ShipP")
        .Base<TransporterP>()
        .Field("speed", &ShipP::speed)
        .Field("rotationSpeed", &ShipP::rotationSpeed)
        .Field("movePointParent", &ShipP::movePointParent)
        .Field("movePoints", &ShipP::movePoints);
}

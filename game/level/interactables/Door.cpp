/*
 * Turns the hinge to an angle chosen from the side the player is on. BeInteract tweens to that
 * angle, while Init sets the closed or open rotation at once; both use GetOpenAngle and first kill
 * a swing under way.
 */
#include "game/level/interactables/Door.h"

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/flow/GameplayManagerP.h"
#include "game/player/PlayerP.h"

engine::Vector3 Door::GetOpenAngle(const engine::Vector3& agentPosition) const {
    // In the door's own space the sign of z alone tells the side, wherever the door stands in the
    // level.
    const engine::Vector3 local = transform().InverseTransformPoint(agentPosition);
    float a = reverseAngle ? -angle : angle;
    // With angle 90, a player at local z 1 gives -90 and one at z -1 gives 90; reverseAngle swaps
    // the two. A z of exactly 0 counts as behind.
    if (local.z > 0.f) a = -a;
    return {0.f, a, 0.f};
}

void Door::BeInteract(PlayerP& player) {
    SetInteractable(false);
    swing.Kill();
    // A rotation target turns the shortest way, whatever Euler angles the door shows now.
    swing = engine::Tweens::LocalRotate(
        transform(), engine::EulerToRotation(GetOpenAngle(player.transform().Position())), openTime);
}

void Door::Init(bool startState) {
    // A swing still running would go on turning the door away from the restored rotation.
    swing.Kill();
    if (!startState) {
        transform().SetLocalEulerAngles(engine::Vector3{0.f});
        return;
    }
    // Restored open, it faces away from where the player stands now; without a player, as from its hinge.
    const GameplayManagerP* gameplay = GameplayManagerP::Ins();
    const PlayerP* player = gameplay ? gameplay->Player() : nullptr;
    // The door's own position is local zero, so without a player the angle keeps its unflipped
    // sign.
    transform().SetLocalEulerAngles(
        GetOpenAngle(player ? player->transform().Position() : transform().Position()));
}

std::vector<engine::FieldProblem> Door::ContentProblems() const {
    if (openTime >= 0.f) return {};
    return {{"openTime",
             fmt::format("{} s is below 0; a swing takes 0 seconds or more (0 opens at once)", openTime)}};
}

void Door::RegisterType() {
    engine::TypeRegistry::Component<Door>("Door")
        .Base<InteractableObject>()
        .Field("openTime", &Door::openTime)
        .Field("reverseAngle", &Door::reverseAngle)
        .Field("angle", &Door::angle);
}

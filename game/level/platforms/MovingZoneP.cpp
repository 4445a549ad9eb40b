#include "game/level/platforms/MovingZoneP.h"

#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/resources/TypeRegistry.h"
#include "game/flow/GameplayManagerP.h"

namespace {

constexpr const char* playerTag = "Player";

}  // namespace

void MovingZoneP::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(playerTag)) return;
    other.transform().SetParent(&transform(), true);
}

void MovingZoneP::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag(playerTag)) return;
    Release(other.transform());
}

void MovingZoneP::OnDestroy() {
    // A zone that goes with its room must not take the rider with it.
    for (engine::Transform* child : std::vector<engine::Transform*>(transform().Children()))
        if (child->CompareTag(playerTag)) Release(*child);
}

void MovingZoneP::Release(engine::Transform& rider) {
    // Only the zone that holds the player lets it go: when two zones overlap, leaving the first must not
    // drop the player from the second, which took it on entering.
    if (rider.Parent() != &transform()) return;
    GameplayManagerP* gameplay = GameplayManagerP::Ins();
    rider.SetParent(gameplay ? &gameplay->transform() : nullptr, true);
}

void MovingZoneP::RegisterType() {
    engine::TypeRegistry::Component<MovingZoneP>("MovingZoneP");
}

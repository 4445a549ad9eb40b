/*
 * Reacts to a landing by spawning the optional effect at the floor's world position and then
 * switching the whole object off. Nothing in this class switches it on again, so one landing uses
 * the floor up.
 */
#include "game/level/hazards/DisapearGround.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/PoolObjects.h"
#include "extension/RecylableObject.h"

void DisapearGround::OnPlayerLanded(PlayerP&) {
    if (const VornExtension::RecylableObject* source = disapearEffect.Get())
        VornExtension::PoolObjects::Ins()->Spawn(*source, transform().Position());
    gameObject().SetActive(false);
}

void DisapearGround::RegisterType() {
    engine::TypeRegistry::Component<DisapearGround>("DisapearGround")
        .Field("disapearEffect", &DisapearGround::disapearEffect);
}

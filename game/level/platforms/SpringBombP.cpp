/*
 * Extends the spring's landing with an explosion and the removal of the object. The base launch
 * runs first, then the effect is spawned if one is set, and the object is deactivated last.
 */
#include "game/level/platforms/SpringBombP.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/PoolObjects.h"
#include "extension/RecylableObject.h"
#include "game/player/PlayerP.h"

void SpringBombP::Start() {
    revived = PlayerP::OnRevive.Add(this, &SpringBombP::Rearm);
}

void SpringBombP::OnPlayerLanded(PlayerP& player) {
    SpringP::OnPlayerLanded(player);
    if (const VornExtension::RecylableObject* effect = exploreEffect.Get())
        VornExtension::PoolObjects::Ins()->Spawn(*effect, transform().Position());
    // Deactivating leaves the revival subscription in place, which is how Rearm can still be
    // reached to switch the object on again.
    gameObject().SetActive(false);
}

void SpringBombP::Rearm() {
    gameObject().SetActive(true);
}

void SpringBombP::RegisterType() {
    engine::TypeRegistry::Component<SpringBombP>("SpringBombP")
        .Base<SpringP>()
        .Field("exploreEffect", &SpringBombP::exploreEffect);
}

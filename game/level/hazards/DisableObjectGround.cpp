#include "game/level/hazards/DisableObjectGround.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeRegistry.h"

void DisableObjectGround::Start() {
    Active(defaultActive);
}

void DisableObjectGround::Active(bool active) {
    isActivated = active && target && nextGround;
    if (effect) effect->SetActive(isActivated);
}

void DisableObjectGround::OnPlayerLanded(PlayerP&) {
    if (!isActivated) return;
    // Either may have gone with its room since the pad was lit.
    if (engine::GameObject* off = target.Get()) off->SetActive(false);
    Active(false);
    if (DisableObjectGround* next = nextGround.Get()) next->Active(true);
}

void DisableObjectGround::RegisterType() {
    engine::TypeRegistry::Component<DisableObjectGround>("DisableObjectGround")
        .Field("target", &DisableObjectGround::target)
        .Field("nextGround", &DisableObjectGround::nextGround)
        .Field("effect", &DisableObjectGround::effect)
        .Field("defaultActive", &DisableObjectGround::defaultActive);
}

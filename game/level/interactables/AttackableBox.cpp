/*
 * Keeps the box's object on while unused and off once used, whether that happens now or is
 * restored through Init.
 */
#include "game/level/interactables/AttackableBox.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeRegistry.h"

void AttackableBox::BeInteract(PlayerP& /*player*/) {
    gameObject().SetActive(false);
}

void AttackableBox::Init(bool startState) {
    gameObject().SetActive(!startState);
}

void AttackableBox::RegisterType() {
    engine::TypeRegistry::Component<AttackableBox>("AttackableBox").Base<InteractableObject>();
}

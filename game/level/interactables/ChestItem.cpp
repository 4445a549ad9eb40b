/*
 * Holds the activation flag that the kinds of chest contents test before they act.
 */
#include "game/level/interactables/ChestItem.h"

#include "engine/resources/TypeRegistry.h"

// The destructor is pure virtual, yet derived destructors call it, so it needs this body.
ChestItem::~ChestItem() = default;

void ChestItem::Start() {
    if (autoActivate) isActivated = true;
}

void ChestItem::RegisterType() {
    engine::TypeRegistry::Component<ChestItem>("ChestItem")
        .Field("autoActivate", &ChestItem::autoActivate)
        .Field("isActivated", &ChestItem::isActivated);
}

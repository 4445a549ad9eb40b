/*
 * Registers the names Hat and Glass for the two slot values.
 */
#include "game/data/HatSlot.h"

#include "engine/resources/TypeRegistry.h"

void RegisterHatSlot() {
    engine::TypeRegistry::Enum<HatSlot>("HatSlot", {{"Hat", HatSlot::Hat}, {"Glass", HatSlot::Glass}});
}

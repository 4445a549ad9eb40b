/*
 * Registers the toggler base under its name, with no fields.
 */
#include "game/level/switches/Toggler.h"

#include "engine/resources/TypeRegistry.h"

void Toggler::RegisterType() {
    engine::TypeRegistry::Component<Toggler>("Toggler");
}

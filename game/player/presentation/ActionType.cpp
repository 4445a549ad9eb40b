/*
 * Pairs each ActionType value with its name in the type registry, so a value added to the enum
 * needs its own entry here.
 */
#include "game/player/presentation/ActionType.h"

#include "engine/resources/TypeRegistry.h"

void RegisterActionType() {
    engine::TypeRegistry::Enum<ActionType>("ActionType", {{"Attack", ActionType::Attack},
                                                          {"Click", ActionType::Click},
                                                          {"Open", ActionType::Open},
                                                          {"Item", ActionType::Item}});
}

/*
 * Describes the player's trigger components and the cast settings to the type registry in one
 * call. Types are registered under string names, and their editable fields are bound by member
 * pointer.
 */
#include "game/player/triggers/TriggerTypes.h"

#include "engine/resources/TypeRegistry.h"
#include "game/player/PlayerP.h"
#include "game/player/triggers/CastConfig.h"
#include "game/player/triggers/InteractableTrigger.h"
#include "game/player/triggers/PlayerTrigger.h"
#include "game/player/triggers/PlayerTriggerArea.h"
#include "game/player/triggers/PlayerTriggerManager.h"

void RegisterPlayerTriggerTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Struct<CastConfig>("CastConfig")
        .Field("Layer", &CastConfig::Layer)
        .Field("Distance", &CastConfig::Distance)
        .Field("StartOffset", &CastConfig::StartOffset)
        .Field("Direction", &CastConfig::Direction)
        .Field("EnableGizmos", &CastConfig::EnableGizmos)
        .Field("GizmosColor", &CastConfig::GizmosColor);
    // The name and both fields repeat those in PlayerTriggerManager::RegisterType, so the two
    // lists have to be changed together.
    TypeRegistry::Component<PlayerTriggerManager>("PlayerTriggerManager")
        .Field("player", &PlayerTriggerManager::player)
        .Field("stayDelay", &PlayerTriggerManager::stayDelay);
    // No fields are listed for these three, just their names.
    TypeRegistry::Component<PlayerTriggerArea>("PlayerTriggerArea");
    TypeRegistry::Component<PlayerTrigger>("PlayerTrigger");
    TypeRegistry::Component<InteractableTrigger>("InteractableTrigger");
}

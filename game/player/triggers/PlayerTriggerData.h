#pragma once
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/player/triggers/IPlayerStayTrigger.h"

// One staying contact: the trigger to call and the collider through which the player met it.
struct PlayerTriggerData {
    engine::Ref<IPlayerStayTrigger> Trigger;
    engine::Ref<engine::Collider> collider;
};

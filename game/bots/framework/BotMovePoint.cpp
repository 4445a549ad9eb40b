/*
 * Makes the marker's Size available to authored content under its registered name.
 */
#include "game/bots/framework/BotMovePoint.h"

#include "engine/resources/TypeRegistry.h"

void BotMovePoint::RegisterType() {
    engine::TypeRegistry::Component<BotMovePoint>("BotMovePoint").Field("Size", &BotMovePoint::Size);
}

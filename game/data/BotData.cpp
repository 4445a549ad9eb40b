/*
 * Registers the bot list and position so that assets can fill them.
 */
#include "game/data/BotData.h"

#include "engine/resources/TypeRegistry.h"

void BotData::RegisterType() {
    engine::TypeRegistry::Asset<BotData>("BotData").Field("Bots", &BotData::Bots).Field("pos", &BotData::pos);
}

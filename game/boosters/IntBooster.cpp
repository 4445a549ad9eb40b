/*
 * Computes a whole number linearly from the level and chooses the prefix from the result.
 */
#include "game/boosters/IntBooster.h"

#include "engine/resources/TypeRegistry.h"

// With boostValue 10 and levelIncreaseValue -4, level 3 gives -2, so the prefix is empty.
int IntBooster::GetBoostValue(int level) const {
    return boostValue + levelIncreaseValue * level;
}

std::string IntBooster::GetDescriptionPrefix(int level) const {
    return GetBoostValue(level) > 0 ? "+" : "";
}

void IntBooster::RegisterType() {
    engine::TypeRegistry::Struct<IntBooster>("IntBooster")
        .Field("boostValue", &IntBooster::boostValue)
        .Field("levelIncreaseValue", &IntBooster::levelIncreaseValue);
}

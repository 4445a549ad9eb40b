/*
 * Computes a value linearly from the level and chooses the prefix from the result.
 */
#include "game/boosters/FloatBooster.h"

#include "engine/resources/TypeRegistry.h"

// With boostValue 5 and levelIncreaseValue 2.5, level 2 gives 10.
float FloatBooster::GetBoostValue(int level) const {
    return boostValue + levelIncreaseValue * static_cast<float>(level);
}

std::string FloatBooster::GetDescriptionPrefix(int level) const {
    return GetBoostValue(level) > 0.f ? "+" : "";
}

void FloatBooster::RegisterType() {
    engine::TypeRegistry::Struct<FloatBooster>("FloatBooster")
        .Field("boostValue", &FloatBooster::boostValue)
        .Field("levelIncreaseValue", &FloatBooster::levelIncreaseValue);
}

#pragma once
#include <string>

// A value that grows with a level, for descriptions of levelled boosts: boostValue at level 0, plus
// levelIncreaseValue for each level.
struct FloatBooster {
    static void RegisterType();

    float boostValue = 0.f;
    float levelIncreaseValue = 0.f;

    float GetBoostValue(int level) const;
    // "+" when the value at `level` is above 0, else empty.
    std::string GetDescriptionPrefix(int level) const;
};

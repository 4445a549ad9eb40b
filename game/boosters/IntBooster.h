#pragma once
#include <string>

// A whole number that grows with a level, for descriptions of levelled boosts: boostValue at level 0,
// plus levelIncreaseValue for each level.
struct IntBooster {
    static void RegisterType();

    int boostValue = 0;
    int levelIncreaseValue = 0;

    int GetBoostValue(int level) const;
    // "+" when the value at `level` is above 0, else empty.
    std::string GetDescriptionPrefix(int level) const;
};

#pragma once
#include <cstdint>

class NumberExtension {
  public:
    // min <= value <= max.
    static bool InRange(float value, float min, float max);
    // Whole mebibytes needed to hold `byteSize` bytes (rounded up).
    static int GetMbSize(int64_t byteSize);
};

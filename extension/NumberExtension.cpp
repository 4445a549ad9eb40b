#include "extension/NumberExtension.h"

#include <algorithm>
#include <climits>

bool NumberExtension::InRange(float value, float min, float max) {
    return min <= value && value <= max;
}

int NumberExtension::GetMbSize(int64_t byteSize) {
    constexpr int64_t bytesPerMb = 1024 * 1024;
    // Rounded towards +infinity for negative sizes too, as a ceiling is.
    const int64_t mb = byteSize / bytesPerMb + (byteSize % bytesPerMb > 0 ? 1 : 0);
    return static_cast<int>(std::clamp<int64_t>(mb, INT_MIN, INT_MAX));
}

#include "game/gui/PercentText.h"

#include <fmt/format.h>

#include <cmath>

std::string PercentText(float share) {
    // nearbyint in the default rounding mode, which the game never changes: a half to the even neighbour.
    const double percent = std::nearbyint(static_cast<double>(share) * 100.0);
    return fmt::format("{}%", static_cast<long long>(percent));
}

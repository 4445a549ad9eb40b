#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "game/player/climbing/LedgeProbe.h"
#include "game/player/movement/ClimbConfig.h"
#include "tests/game/player/support/PlayerWorld.h"

namespace {

struct AngleCase {
    const char* name;
    float tilt;       // of the ledge top, degrees from horizontal
    float threshold;  // 0: the default
    bool found;
};
void PrintTo(const AngleCase& c, std::ostream* os) {
    *os << c.name;
}

class LedgeAngleTest : public ::testing::Test,
                       public PlayerWorld,
                       public ::testing::WithParamInterface<AngleCase> {};

// A character standing at the origin facing +z, before a slab whose top crosses the hands' probes at
// 1.35 m and slopes away from them, so that only the angle decides.
TEST_P(LedgeAngleTest, TheTopMayTiltUpToTheThreshold) {
    const AngleCase& c = GetParam();
    ClimbConfig climb;
    climb.RaycastRadius = 0.02f;
    if (c.threshold > 0.f) climb.AngleThreshold = c.threshold;
    const float angle = glm::radians(c.tilt);
    const engine::Vector3 normal{0.f, std::cos(angle), std::sin(angle)};
    const engine::Vector3 downhill{0.f, -std::sin(angle), std::cos(angle)};
    Box("Top", engine::Vector3{0.f, 1.35f, 0.65f} + downhill * 0.175f - normal * 0.1f, {3.f, 0.2f, 0.45f},
        {c.tilt, 0.f, 0.f});
    engine.Tick();
    LedgeProbe::Body body;
    body.radius = Radius;
    body.height = Height;
    EXPECT_EQ(LedgeProbe::Find(body, climb).has_value(), c.found);
}

INSTANTIATE_TEST_SUITE_P(Tops, LedgeAngleTest,
                         ::testing::Values(AngleCase{"SteepForTheDefault", 45.f, 0.f, false},
                                           AngleCase{"WithinARaisedThreshold", 45.f, 50.f, true},
                                           AngleCase{"LevelForALowThreshold", 0.f, 5.f, true},
                                           AngleCase{"GentleOverALowThreshold", 20.f, 10.f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

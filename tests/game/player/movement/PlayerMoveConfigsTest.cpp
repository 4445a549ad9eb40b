/*
 * Checks the problem list of the movement settings: the defaults give none, and each single bad
 * value gives exactly one message that contains the field's name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/player/movement/PlayerMoveConfigsP.h"

namespace {

TEST(PlayerMoveConfigsTest, TheDefaultsArePlayable) {
    EXPECT_TRUE(PlayerMoveConfigsP{}.Problems().empty());
}

TEST(PlayerMoveConfigsTest, EachUnplayableValueIsNamed) {
    struct Case {
        const char* field;
        std::function<void(PlayerMoveConfigsP&)> breakIt;
    };
    const Case cases[] = {
        {"NormalLandingVelocity", [](PlayerMoveConfigsP& c) { c.NormalLandingVelocity = 0.f; }},
        {"HardLandingVelocity", [](PlayerMoveConfigsP& c) { c.HardLandingVelocity = -5.f; }},
        {"MinFallVelocity", [](PlayerMoveConfigsP& c) { c.MinFallVelocity = 0.f; }},
        {"RaycastDistance", [](PlayerMoveConfigsP& c) { c.ClimbConfig.RaycastDistance = 2.f; }},
    };
    for (const Case& c : cases) {
        // Every case starts from fresh defaults, so one broken value must give one problem. The
        // size check ends the test before front() could read an empty list.
        PlayerMoveConfigsP configs;
        c.breakIt(configs);
        const auto problems = configs.Problems();
        ASSERT_EQ(problems.size(), 1u) << c.field;
        EXPECT_NE(problems.front().find(c.field), std::string::npos) << problems.front();
    }
}

}  // namespace

#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Math.h"

// Expects two vectors to agree in every component within `tolerance`; `what` names the check in failures.
inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected,
                       float tolerance = 1e-4f, const std::string& what = "") {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

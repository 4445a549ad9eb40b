/*
 * Runs each listed Physics query once and checks that the global query counter rises by exactly
 * one. The fixture lays a floor with its top at height 0, and the parameter supplies a small
 * function that makes the call and throws its result away. Only the count matters, so a case may
 * hit or miss.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

using engine::Collider;
using engine::Physics;
using engine::RaycastHit;
using engine::Vector3;
using engine::Vectors::Down;

namespace {

// Two metres over the floor's top, so a cast straight down meets the floor and one straight up
// meets nothing.
const Vector3 above{0.f, 2.f, 0.f};

struct QueryCase {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing: they use only their
    // own locals and names at namespace scope.
    void (*query)();
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name on failure;
// without it the struct would be shown as raw bytes.
void PrintTo(const QueryCase& c, std::ostream* os) {
    *os << c.name;
}

class QueryCountTest : public PhysicsTestWorld, public ::testing::WithParamInterface<QueryCase> {
  protected:
    QueryCountTest() { Floor(); }
};

// The overloads that forward to another must not count twice, and a query that finds nothing still counts.
TEST_P(QueryCountTest, EveryCastOrOverlapCountsOnce) {
    // The counter belongs to Physics and not to this fixture, so the test compares a difference
    // and does not assume a start at zero.
    const std::uint64_t before = Physics::QueryCount();
    GetParam().query();
    EXPECT_EQ(Physics::QueryCount() - before, 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Queries, QueryCountTest,
    ::testing::Values(QueryCase{"Raycast", [] { Physics::Raycast(above, Down); }},
                      QueryCase{"RaycastWithHit",
                                [] {
                                    RaycastHit hit;
                                    Physics::Raycast(above, Down, hit);
                                }},
                      QueryCase{"RaycastAll", [] { Physics::RaycastAll(above, Down); }},
                      QueryCase{"RaycastNonAlloc",
                                [] {
                                    std::array<RaycastHit, 4> hits{};
                                    Physics::RaycastNonAlloc(above, Down, hits);
                                }},
                      QueryCase{"RaycastMissing",
                                [] {
                                    // Points upwards, away from the floor, to cover the query that
                                    // finds nothing.
                                    Physics::Raycast(above, Vector3{0.f, 1.f, 0.f});
                                }},
                      QueryCase{"SphereCast",
                                [] {
                                    RaycastHit hit;
                                    Physics::SphereCast(above, 0.5f, Down, hit);
                                }},
                      QueryCase{"OverlapSphere",
                                [] {
                                    std::array<Collider*, 4> found{};
                                    Physics::OverlapSphere({}, 1.f, found);
                                }},
                      QueryCase{"OverlapBox",
                                [] {
                                    std::array<Collider*, 4> found{};
                                    Physics::OverlapBox({}, {1.f, 1.f, 1.f}, found);
                                }},
                      QueryCase{"OverlapCapsule",
                                [] {
                                    // The buffer overload and the one without a buffer are
                                    // separate cases, since one could forward to the other and be
                                    // counted twice.
                                    std::array<Collider*, 4> found{};
                                    Physics::OverlapCapsule({}, above, 0.5f, found);
                                }},
                      QueryCase{"OverlapCapsuleAll", [] { Physics::OverlapCapsule({}, above, 0.5f); }},
                      QueryCase{"CheckSphere", [] { Physics::CheckSphere({}, 1.f); }},
                      QueryCase{"CheckCapsule", [] { Physics::CheckCapsule({}, above, 0.5f); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

/*
 * Draws many times from the weighted picker, the no-repeat list and the random bool, and compares
 * the observed shares with the expected ones. The generator is seeded before each test, so a run
 * is repeatable. Edge cases cover empty sources, weights of zero or less, totals beyond int, and
 * ratios outside 0 to 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "extension/RandomExtension.h"
#include "extension/UniquePopList.h"
#include "extension/WeightRandomer.h"

using VornExtension::RandomExtension;
using VornExtension::UniquePopList;
using VornExtension::WeightRandomer;

namespace {

// At a share of one half, 10,000 draws have a standard deviation of 0.005, so the tolerance of
// 0.03 used below is six deviations wide.
constexpr int Draws = 10'000;

// Items that were never drawn get no key in the map, so callers test with contains before at,
// which throws on a missing key.
template <class T>
std::map<T, int> CountDraws(const WeightRandomer<T>& randomer) {
    std::map<T, int> counts;
    for (int i = 0; i < Draws; ++i)
        ++counts[randomer.GetRandomItem()];
    return counts;
}

class RandomPickTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Random::InitState(12345); }
};

}  // namespace

TEST_F(RandomPickTest, WeightedDrawsFollowTheWeights) {
    struct Case {
        int weightA, weightB;
        double shareOfA;
    };
    // The share is the item's weight over the total, so 1:3 gives 1/4. A negative weight acts as
    // zero: with -2:5 the first item is not drawn.
    for (const Case& c :
         {Case{1, 1, 0.5}, Case{1, 3, 0.25}, Case{0, 5, 0.0}, Case{-2, 5, 0.0}, Case{5, 0, 1.0}}) {
        SCOPED_TRACE(testing::Message() << c.weightA << ":" << c.weightB);
        WeightRandomer<std::string> randomer;
        randomer.AddItem("a", c.weightA);
        randomer.AddItem("b", c.weightB);
        const auto counts = CountDraws(randomer);
        const double share = counts.contains("a") ? counts.at("a") / static_cast<double>(Draws) : 0.0;
        EXPECT_NEAR(share, c.shareOfA, 0.03);
    }
}

TEST_F(RandomPickTest, WithoutPositiveWeightsEveryItemIsEquallyLikely) {
    WeightRandomer<int> randomer;
    // With no items at all, a draw gives a default-built value, here 0.
    EXPECT_EQ(randomer.GetRandomItem(), 0);
    randomer.AddItem(7, 0);
    randomer.AddItem(8, -1);
    const auto counts = CountDraws(randomer);
    EXPECT_NEAR(counts.at(7) / static_cast<double>(Draws), 0.5, 0.03);
    EXPECT_EQ(counts.at(7) + counts.at(8), Draws);
}

TEST_F(RandomPickTest, HugeWeightsDoNotOverflowTheTotal) {
    // The total is 2 × 2147483647 + 1 = 4294967295, which doesn't fit an int. Item 3 has one
    // chance in that many per draw, so it is not expected in 10,000 draws.
    WeightRandomer<int> randomer;
    randomer.AddItem(1, INT_MAX);
    randomer.AddItem(2, INT_MAX);
    randomer.AddItem(3, 1);
    const auto counts = CountDraws(randomer);
    EXPECT_NEAR(counts.at(1) / static_cast<double>(Draws), 0.5, 0.03);
    EXPECT_FALSE(counts.contains(3));
}

TEST_F(RandomPickTest, UniquePopListDrawsEveryElementOncePerRound) {
    UniquePopList<int> list;
    EXPECT_EQ(list.Pop(), 0);
    list.SetSource({1, 2, 3});
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 30; ++round) {
        // Braced lists are evaluated left to right, so drawn holds the real pop order. That order
        // is saved before the sort, which only serves to check that each element came once.
        std::vector<int> drawn{list.Pop(), list.Pop(), list.Pop()};
        orders.insert(drawn);
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3}));
    }
    // Three elements have six orders; a fixed order, or one that merely rotates, would give at
    // most three.
    EXPECT_GT(orders.size(), 3u);  // the order varies from round to round

    // Leaves the round unfinished with two elements undrawn; neither may turn up after the source
    // changes.
    list.Pop();
    list.SetSource({4, 5});  // a new source starts a new round at once
    std::vector<int> drawn{list.Pop(), list.Pop()};
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{4, 5}));
}

TEST_F(RandomPickTest, RandomBoolIsTrueAtTheClampedRatio) {
    struct Case {
        float ratio;
        double expected;
    };
    for (const Case& c : {Case{0.f, 0.0}, Case{-1.f, 0.0}, Case{0.25f, 0.25}, Case{2.f, 1.0}}) {
        SCOPED_TRACE(c.ratio);
        int trues = 0;
        for (int i = 0; i < Draws; ++i)
            trues += RandomExtension::Bool(c.ratio) ? 1 : 0;
        EXPECT_NEAR(trues / static_cast<double>(Draws), c.expected, 0.03);
        if (c.expected == 0.0) {
            // A ratio of zero or less must never give true, which the tolerance above would let
            // slip.
            EXPECT_EQ(trues, 0);
        }
    }
}

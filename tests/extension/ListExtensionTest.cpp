/*
 * Checks the list and queue helpers: access to elements, removal, random draws, shuffling and
 * conversion between collections. Empty lists are valid input throughout and give a default value
 * or an empty result. The random tests judge many draws by their spread, with limits wide enough
 * for ordinary chance, and the generator is seeded again before each test so that a run can be
 * repeated.
 */
#include "extension/ListExtension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "extension/QueueExtension.h"

using VornExtension::ListExtension;
using VornExtension::QueueExtension;

namespace {

class ListExtensionTest : public ::testing::Test {
  protected:
    // With a fixed seed the same draws come back on each run, as long as the order of random calls
    // in a test stays the same.
    void SetUp() override { engine::Random::InitState(2024); }
};

// Takes a copy, so the caller's list keeps the order that the tests look at afterwards.
std::vector<int> Sorted(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    return values;
}

}  // namespace

TEST_F(ListExtensionTest, EmptyListsGiveDefaultsAndStayEmpty) {
    std::vector<engine::Vector3> vectors;
    EXPECT_EQ(ListExtension::FirstElement(vectors), engine::Vectors::Zero);
    EXPECT_EQ(ListExtension::PopRandomElement(vectors), engine::Vectors::Zero);
    std::vector<int*> pointers;
    EXPECT_EQ(ListExtension::LastElement(pointers), nullptr);
    EXPECT_EQ(ListExtension::PopFirstElement(pointers), nullptr);
    EXPECT_EQ(ListExtension::PopLastElement(pointers), nullptr);
    std::vector<int> numbers;
    // For an empty list LastIndex gives -1 but RandomIndex gives 0, which is no valid position;
    // callers must check for emptiness before indexing with it.
    EXPECT_EQ(ListExtension::LastIndex(numbers), -1);
    EXPECT_EQ(ListExtension::GetClampIndexElement(numbers, 3), 0);
    EXPECT_EQ(ListExtension::RandomIndex(numbers), 0);
    EXPECT_EQ(ListExtension::RandomElement(numbers), 0);
    EXPECT_TRUE(ListExtension::RandomElements(numbers, 5, true).empty());
    EXPECT_TRUE(ListExtension::Mix(numbers).empty());
    EXPECT_TRUE(vectors.empty() && pointers.empty() && numbers.empty());
}

TEST_F(ListExtensionTest, ElementAccessAndPops) {
    std::vector<int> list{10, 20, 30, 40};
    EXPECT_EQ(ListExtension::FirstElement(list), 10);
    EXPECT_EQ(ListExtension::LastElement(list), 40);
    EXPECT_EQ(ListExtension::LastIndex(list), 3);
    // An index outside the list is moved to the nearest end: -5 becomes 0 and 9 becomes 3.
    for (const auto& [index, expected] :
         {std::pair{-5, 10}, std::pair{0, 10}, std::pair{2, 30}, std::pair{9, 40}}) {
        EXPECT_EQ(ListExtension::GetClampIndexElement(list, index), expected) << index;
    }
    EXPECT_EQ(ListExtension::PopFirstElement(list), 10);
    EXPECT_EQ(ListExtension::PopLastElement(list), 40);
    EXPECT_EQ(list, (std::vector<int>{20, 30}));
    ListExtension::Swap(list, 0, 1);
    EXPECT_EQ(list, (std::vector<int>{30, 20}));
}

TEST_F(ListExtensionTest, CloneAndAddIncludingTheListItself) {
    std::vector<std::string> list{"a", "b"};
    std::vector<std::string> copy = ListExtension::Clone(list);
    ListExtension::Add(copy, {"c"});
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(copy, (std::vector<std::string>{"a", "b", "c"}));
    // Source and target are the same list here. Growing a vector can move its storage, so the
    // helper must not read on through old iterators, nor chase an end that keeps moving; exactly
    // the two original elements are appended.
    ListExtension::Add(list, list);
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b", "a", "b"}));
}

TEST_F(ListExtensionTest, RandomDrawsAreUniformAndRemoveWhatTheyPop) {
    const std::vector<int> list{0, 1, 2, 3};
    std::vector<int> counts(4, 0);
    for (int i = 0; i < 8000; ++i) {
        const int index = ListExtension::RandomIndex(list);
        // Has to stop the test on failure, because the index is used on counts in the next step.
        ASSERT_TRUE(index >= 0 && index < 4);
        ++counts[static_cast<size_t>(index)];
        const int element = ListExtension::RandomElement(list);
        ASSERT_TRUE(element >= 0 && element < 4);
    }
    // Each index should come up about 2000 times in 8000 draws. The tolerance of 0.03 is 240
    // draws, some six standard deviations, so a fair generator stays well inside it.
    for (const int count : counts)
        EXPECT_NEAR(count / 8000.0, 0.25, 0.03);

    std::vector<int> pool = list;
    const int popped = ListExtension::PopRandomElement(pool);
    EXPECT_EQ(pool.size(), 3u);
    // The values in the list are distinct, so a count of 0 shows that the very element returned
    // was taken out.
    EXPECT_EQ(std::count(pool.begin(), pool.end(), popped), 0);
    EXPECT_TRUE(std::is_sorted(pool.begin(), pool.end()));  // the rest keep their order
}

TEST_F(ListExtensionTest, RandomElementsWithAndWithoutRepeats) {
    const std::vector<int> pair{1, 2};
    std::set<std::vector<int>> orders;
    for (int trial = 0; trial < 20; ++trial) {
        // Without repeats the request is cut to the size of the list: 5 out of 2 gives both
        // elements, in random order.
        const std::vector<int> once = ListExtension::RandomElements(pair, 5, false);
        EXPECT_EQ(Sorted(once), pair);
        orders.insert(once);

        // With repeats the list is used up in full rounds before it starts again, so 5 out of 2 is
        // two complete pairs and one more element. No value can come three times in the first four
        // places.
        const std::vector<int> repeated = ListExtension::RandomElements(pair, 5, true);
        ASSERT_EQ(repeated.size(), 5u);
        EXPECT_EQ(Sorted({repeated[0], repeated[1]}), pair);
        EXPECT_EQ(Sorted({repeated[2], repeated[3]}), pair);
        EXPECT_TRUE(repeated[4] == 1 || repeated[4] == 2);
    }
    // Both orders, 1 2 and 2 1, must turn up within the 20 trials; a fair draw misses one of them
    // about twice in a million runs.
    EXPECT_EQ(orders.size(), 2u);
    EXPECT_EQ(ListExtension::RandomElements(pair, 1, false).size(), 1u);
    EXPECT_TRUE(ListExtension::RandomElements(pair, 0, true).empty());
}

TEST_F(ListExtensionTest, MixIsAPermutationInVaryingOrder) {
    const std::vector<int> list{1, 2, 3, 4, 5};
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 200; ++i) {
        const std::vector<int> mixed = ListExtension::Mix(list);
        EXPECT_EQ(Sorted(mixed), list);
        ++orders[mixed];
    }
    // Five elements have 120 orders, and 200 fair shuffles hit about 97 of them on average, so 50
    // leaves a wide margin.
    EXPECT_GT(orders.size(), 50u);
}

TEST_F(ListExtensionTest, ConversionsBetweenCollections) {
    const std::map<std::string, int> ordered{{"b", 2}, {"a", 1}};
    // A std::map is walked in key order, so the value of "a" comes first although "b" was written
    // first. The unordered map below promises no order, so only its size is checked.
    EXPECT_EQ(ListExtension::ValueList(ordered), (std::vector<int>{1, 2}));
    const std::unordered_map<int, std::string> hashed{{1, "x"}, {2, "y"}};
    EXPECT_EQ(ListExtension::ValueList(hashed).size(), 2u);
    EXPECT_EQ(ListExtension::KeyHashset(hashed), (std::unordered_set<int>{1, 2}));
    EXPECT_EQ(ListExtension::KeyHashset(ordered), (std::unordered_set<std::string>{"a", "b"}));

    const std::deque<int> queue = ListExtension::ToQueue(std::vector<int>{3, 1, 2});
    EXPECT_EQ(queue.front(), 3);
    EXPECT_EQ(ListExtension::ValueList(queue), (std::vector<int>{3, 1, 2}));
}

TEST_F(ListExtensionTest, QueueAddRangeMovesEverythingInOrder) {
    std::deque<int> queue{1, 2};
    std::deque<int> more{3, 4};
    QueueExtension::AddRange(queue, more);
    EXPECT_EQ(queue, (std::deque<int>{1, 2, 3, 4}));
    EXPECT_TRUE(more.empty());
    // Adding a queue to itself has to change nothing: moving elements from the front to the back
    // until the source is empty would never end.
    QueueExtension::AddRange(queue, queue);
    EXPECT_EQ(queue, (std::deque<int>{1, 2, 3, 4}));
}

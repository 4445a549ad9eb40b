#pragma once
#include <climits>
#include <cstdint>
#include <vector>

#include "engine/core/Random.h"
#include "extension/WeightData.h"

namespace VornExtension {

// Picks items with probabilities proportional to their weights; items weighted below 1 only come up when
// no item has a positive weight, and then all items are equally likely.
template <class T>
class WeightRandomer {
  public:
    std::vector<WeightData<T>> items;

    void AddItem(T data, int weight) { items.push_back(WeightData<T>{std::move(data), weight}); }

    T GetRandomItem() const {
        int64_t total = 0;
        for (const auto& item : items) {
            if (item.Weight >= 1) total += item.Weight;
        }
        if (total == 0) {
            if (items.empty()) return T{};
            return items[engine::Random::Range(0, static_cast<int>(items.size()))].Data;
        }
        // Summed in 64 bits: many large weights must not wrap to a negative total.
        const int64_t roll =
            total <= INT_MAX ? engine::Random::Range(0, static_cast<int>(total))
                             : static_cast<int64_t>(engine::Random::Bits() % static_cast<uint64_t>(total));
        int64_t sum = 0;
        for (const auto& item : items) {
            if (item.Weight < 1) continue;
            sum += item.Weight;
            if (sum > roll) return item.Data;
        }
        return items.back().Data;  // unreachable: the last positive item always ends the walk
    }
};

}  // namespace VornExtension

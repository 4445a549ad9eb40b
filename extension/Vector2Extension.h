#pragma once
#include <ranges>
#include <utility>

#include "engine/core/Math.h"

namespace VornExtension {

class Vector2Extension {
  public:
    // The 2-vectors as (x, y, 0), computed as the sequence is walked.
    template <std::ranges::viewable_range R>
    static auto IEnumerableVector3(R&& vectors) {
        return std::views::all(std::forward<R>(vectors)) |
               std::views::transform([](const engine::Vector2& v) { return engine::Vector3(v.x, v.y, 0.f); });
    }
};

}  // namespace VornExtension

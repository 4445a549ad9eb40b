#pragma once
#include <cstdint>

namespace engine {

// Names one tween of the pool: its slot and the slot's generation when the tween was made.
struct TweenHandle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0: no tween
};

}  // namespace engine

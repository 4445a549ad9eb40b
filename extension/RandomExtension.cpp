/*
 * Answers yes or no by comparing one random draw with a ratio.
 */
#include "extension/RandomExtension.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace VornExtension {

bool RandomExtension::Bool(float ratio) {
    return engine::Random::Value() < std::clamp(ratio, 0.f, 1.f);
}

}  // namespace VornExtension

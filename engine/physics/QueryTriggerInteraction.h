#pragma once

namespace engine {

// Whether a cast or an overlap test reports trigger volumes. UseGlobal follows
// Physics::QueriesHitTriggers() (true unless the game changes it).
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace engine

/*
 * Defines the proxy's default constructor and destructor out of line.
 */
#include "engine/physics/internal/ColliderProxy.h"

#include <btBulletCollisionCommon.h>

namespace engine {

ColliderProxy::ColliderProxy() = default;

ColliderProxy::~ColliderProxy() = default;

}  // namespace engine

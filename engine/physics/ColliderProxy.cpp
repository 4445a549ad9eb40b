#include "engine/physics/ColliderProxy.h"

#include <btBulletCollisionCommon.h>

namespace engine {

ColliderProxy::ColliderProxy() = default;

ColliderProxy::~ColliderProxy() = default;

}  // namespace engine

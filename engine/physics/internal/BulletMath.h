#pragma once
#include "engine/core/Math.h"

class btQuaternion;
class btTransform;
class btVector3;

namespace engine {

// Conversions between the engine's math types and Bullet's (single precision both).
btVector3 ToBullet(const Vector3& v);
btQuaternion ToBullet(const Quaternion& q);
btTransform ToBullet(const Vector3& position, const Quaternion& rotation);
Vector3 FromBullet(const btVector3& v);
Quaternion FromBullet(const btQuaternion& q);

}  // namespace engine

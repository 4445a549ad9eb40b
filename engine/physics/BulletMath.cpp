/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's, with no change of
 * axes or scale.
 */
#include "engine/physics/internal/BulletMath.h"

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

namespace engine {

btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}

btQuaternion ToBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}

btTransform ToBullet(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// The engine's constructor takes w first, Bullet's takes it last: no rotation is (1, 0, 0, 0)
// here.
Quaternion FromBullet(const btQuaternion& q) {
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}

}  // namespace engine

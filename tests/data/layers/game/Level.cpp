#include "game/Level.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>  // breaks the include rule
#include <btBulletDynamicsCommon.h>                           // breaks the include rule

#include "engine/physics/internal/BulletMath.h"  // breaks the include rule

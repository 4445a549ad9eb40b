#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/ControllerCollision.h"
#include "engine/physics/internal/PhysicsInternals.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

namespace {

// Gap kept beyond the skin, so that each sweep starts clear of what the last one stopped at.
constexpr float contactOffset = 0.001f;
constexpr int sideIterations = 4;
constexpr int downIterations = 3;
// A contact whose face normal is within this of the contact normal lies on a face, not an edge.
const float faceContactCosine = std::cos(glm::radians(5.f));

// How far to go toward a hit so that the capsule stops `contactOffset` clear of it.
float SafeTravel(float hitDistance, const Vector3& direction, const Vector3& normal) {
    const float approach = std::max(-glm::dot(direction, normal), 0.05f);
    return std::max(0.f, hitDistance - contactOffset / approach);
}

// Removes the part of `motion` that goes into `plane`, keeping to the crease with the previous plane
// when sliding along the new one would lead back into it.
Vector3 SlideAlong(const Vector3& motion, const Vector3& plane, const Vector3* previous) {
    Vector3 slid = motion - plane * glm::dot(motion, plane);
    if (previous && glm::dot(slid, *previous) < 0.f) {
        const Vector3 crease = glm::cross(*previous, plane);
        const float length = glm::length(crease);
        slid = length > 1e-4f ? crease / length * glm::dot(slid, crease / length) : Vector3(0.f);
    }
    return slid;
}

struct Attempt {
    Vector3 position{0.f};
    CollisionFlags flags = CollisionFlags::None;
    bool onWalkable = false;  // the down pass ended on ground the character can walk
    bool onSteep = false;     // the down pass met only ground steeper than the slope limit
    bool tooHigh = false;     // the lift landed it on something higher than a step
};

// One try at a move in three passes: up (the rise, plus the step lift when walking), sideways with
// collide-and-slide, then down (the fall, plus the lift given back).
class MovePasses {
  public:
    // `floor`: the height of the capsule's lowest point before the move, which steps are measured from.
    MovePasses(const ControllerCollision& collision, float slopeLimit, float stepOffset, float floor)
        : collision_(collision), slopeLimit_(slopeLimit), stepOffset_(stepOffset), floor_(floor) {}

    Attempt Run(const Vector3& start, const Vector3& horizontal, float vertical, float lift) const {
        Attempt attempt;
        Vector3 position = start;
        float lifted = 0.f;
        if (const float rise = std::max(vertical, 0.f) + lift; rise > 0.f) {
            const ControllerCollision::Hit hit = collision_.Sweep(position, Vectors::Up * rise);
            lifted = hit.hit ? SafeTravel(hit.distance, Vectors::Up, hit.normal) : rise;
            position.y += lifted;
            if (hit.hit && vertical > 0.f) attempt.flags |= CollisionFlags::Above;
        }
        position = Side(position, horizontal, attempt);
        if (const float drop = std::max(-vertical, 0.f) + (lift > 0.f ? lifted : 0.f); drop > 0.f)
            position = Down(position, drop, lift > 0.f, attempt);
        attempt.position = position;
        return attempt;
    }

  private:
    bool Walkable(const Vector3& surface) const {
        return surface.y > 0.f && glm::degrees(std::acos(std::min(surface.y, 1.f))) <= slopeLimit_ + 0.01f;
    }

    Vector3 Side(Vector3 position, Vector3 remaining, Attempt& attempt) const {
        Vector3 previous(0.f);
        bool hasPrevious = false;
        for (int i = 0; i < sideIterations && glm::dot(remaining, remaining) > 1e-12f; ++i) {
            const ControllerCollision::Hit hit = collision_.Sweep(position, remaining);
            if (!hit.hit) return position + remaining;
            const float length = glm::length(remaining);
            const Vector3 direction = remaining / length;
            const float travel = SafeTravel(hit.distance, direction, hit.normal);
            position += direction * travel;
            remaining = direction * (length - travel);
            // Walkable faces are climbed along; walls, steep faces and edges (a step higher than the
            // lift) block, and the slide along them stays level so that they cannot be climbed.
            Vector3 plane = hit.normal;
            bool climb = false;
            if (hit.normal.y > 1e-4f) {
                const Vector3 surface = collision_.SurfaceNormal(hit);
                climb = glm::dot(surface, hit.normal) >= faceContactCosine && Walkable(surface);
            }
            if (!climb) {
                attempt.flags |= CollisionFlags::Sides;
                const Vector3 level(plane.x, 0.f, plane.z);
                if (const float levelLength = glm::length(level); levelLength > 1e-4f)
                    plane = level / levelLength;
            }
            remaining = SlideAlong(remaining, plane, hasPrevious ? &previous : nullptr);
            previous = plane;
            hasPrevious = true;
        }
        return position;
    }

    Vector3 Down(Vector3 position, float drop, bool lifted, Attempt& attempt) const {
        Vector3 remaining = Vectors::Down * drop;
        Vector3 previous(0.f);
        bool hasPrevious = false;
        for (int i = 0; i < downIterations && glm::dot(remaining, remaining) > 1e-12f; ++i) {
            const ControllerCollision::Hit hit = collision_.Sweep(position, remaining);
            if (!hit.hit) return position + remaining;
            const float length = glm::length(remaining);
            const Vector3 direction = remaining / length;
            const float travel = SafeTravel(hit.distance, direction, hit.normal);
            position += direction * travel;
            remaining = direction * (length - travel);
            if (hit.normal.y > 1e-4f) {
                attempt.flags |= CollisionFlags::Below;
                if (Walkable(collision_.SurfaceNormal(hit))) {
                    attempt.onWalkable = true;
                    attempt.onSteep = false;
                    // The round bottom, carried over an edge by the lift, can come down on a ledge higher
                    // than a step.
                    attempt.tooHigh = lifted && hit.point.y > floor_ + stepOffset_ + 1e-3f;
                    return position;
                }
                // Too steep to stand on: slide down it.
                attempt.onSteep = true;
            } else {
                attempt.flags |= CollisionFlags::Sides;
            }
            remaining = SlideAlong(remaining, hit.normal, hasPrevious ? &previous : nullptr);
            previous = hit.normal;
            hasPrevious = true;
        }
        return position;
    }

    const ControllerCollision& collision_;
    float slopeLimit_;
    float stepOffset_;
    float floor_;
};

}  // namespace

ColliderShape CharacterController::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShapeKind::Controller;
    shape.radius = radius;
    shape.height = height;
    shape.skinWidth = skinWidth;
    return shape;
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    if (!IsActiveAndEnabled() || !IsInWorld()) return CollisionFlags::None;
    PhysicsWorld& world = PhysicsWorld::Current();
    world.SyncIfStale();
    // The transform may have been moved since the last move (a teleport, a carrying parent), and the
    // capsule resized.
    world.Sync(*this);
    const ControllerCollision collision(*PhysicsInternals::ProxyOf(*this));

    const Vector3 start = transform().Position() + center;
    // What moved into the capsule since the last move (a platform rising under it) pushes it out first.
    Vector3 position = collision.Depenetrate(start);
    flags_ = CollisionFlags::None;
    if (std::isfinite(glm::dot(motion, motion)) && glm::length(motion) >= minMoveDistance) {
        const Vector3 horizontal(motion.x, 0.f, motion.z);
        const float vertical = motion.y;
        const float lowest = position.y - std::max(height * 0.5f, radius) - std::max(skinWidth, 0.f);
        const MovePasses passes(collision, slopeLimit, stepOffset, lowest);
        // Steps are climbed by walking lifted by the step offset and coming down on the far side.
        const bool stepping =
            stepOffset > 0.f && grounded_ && vertical <= 0.f && glm::dot(horizontal, horizontal) > 1e-12f;
        Attempt attempt = passes.Run(position, horizontal, vertical, stepping ? stepOffset : 0.f);
        // Coming down on ground too steep to walk, or on a ledge above the step offset, means the lift
        // carried the capsule where it must not climb: walk again without it, so that it meets a wall.
        if (stepping && ((attempt.onSteep && !attempt.onWalkable) || attempt.tooHigh))
            attempt = passes.Run(position, horizontal, vertical, 0.f);
        position = attempt.position;
        flags_ = attempt.flags;
    }
    grounded_ = HasFlag(flags_, CollisionFlags::Below);
    transform().SetPosition(position - center);
    world.Sync(*this);
    const float dt = Time::DeltaTime();
    velocity_ = dt > 0.f ? (position - start) / dt : Vector3(0.f);
    return flags_;
}

std::vector<FieldProblem> CharacterController::ContentProblems() const {
    std::vector<FieldProblem> problems = Collider::ContentProblems();
    CheckSize(problems, "radius", radius);
    CheckSize(problems, "height", height);
    return problems;
}

void CharacterController::RegisterType() {
    TypeRegistry::Component<CharacterController>("CharacterController")
        .Base<Collider>()
        .Field("radius", &CharacterController::radius)
        .Field("height", &CharacterController::height)
        .Field("slopeLimit", &CharacterController::slopeLimit)
        .Field("stepOffset", &CharacterController::stepOffset)
        .Field("skinWidth", &CharacterController::skinWidth)
        .Field("minMoveDistance", &CharacterController::minMoveDistance)
        .Field("detectCollisions", &CharacterController::detectCollisions);
}

}  // namespace engine

/*
 * Edits single components of transforms, searches their hierarchies, filters lists by distance and
 * turns characters toward targets. The component setters share one read-change-write step. The
 * searches share two walks: a queue-based one that stops at the first match, and a recursive one
 * that collects every match in hierarchy order. Name and tag tests reach these walks as
 * predicates, so another kind of search needs only another predicate. The starting transform is
 * never tested itself, only what lies below it.
 */
#include "extension/TransformExtension.h"

#include <cmath>
#include <functional>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshPath.h"

namespace VornExtension {

using engine::Transform;
using engine::Vector3;

namespace {

using Setter = void (Transform::*)(const Vector3&);
using Getter = Vector3 (Transform::*)() const;

// The getter returns a copy, so changing an axis has no effect until the setter writes the whole
// vector back. Getter and setter must belong to the same property, or the two untouched axes would
// be overwritten with values from another space. Axis is 0, 1 or 2 for x, y, z.
void SetComponent(Transform& t, Getter get, Setter set, int axis, float v) {
    Vector3 value = (t.*get)();
    value[axis] = v;
    (t.*set)(value);
}

// Children, then grandchildren, ...
Transform* BreadthFirst(const Transform& t, const std::function<bool(const Transform&)>& matches) {
    // Seeding with the children rather than with t keeps the starting transform out of the search.
    std::deque<Transform*> queue(t.Children().begin(), t.Children().end());
    while (!queue.empty()) {
        Transform* current = queue.front();
        queue.pop_front();
        if (matches(*current)) return current;
        // Children join at the back, behind the siblings still waiting, which gives the level
        // order. With children A and B and a child C under A, the visits go A, B, C.
        queue.insert(queue.end(), current->Children().begin(), current->Children().end());
    }
    return nullptr;
}

// Each child, then its own descendants.
void DepthFirst(const Transform& t, const std::function<bool(const Transform&)>& matches,
                std::vector<Transform*>& found) {
    for (Transform* child : t.Children()) {
        // A match does not end the descent, so matches nested under other matches are collected
        // too. For children A and B with C under A, the order is A, C, B.
        if (matches(*child)) found.push_back(child);
        DepthFirst(*child, matches, found);
    }
}

// Keeps order and length. Entries are dereferenced without a null test, so the list must hold
// none.
std::vector<engine::GameObject*> ObjectsOf(const std::vector<Transform*>& transforms) {
    std::vector<engine::GameObject*> objects;
    objects.reserve(transforms.size());
    for (Transform* t : transforms)
        objects.push_back(&t->gameObject());
    return objects;
}

// Collects transforms first and converts them afterwards, so the walk is the same whether callers
// want objects or transforms.
std::vector<engine::GameObject*> FindAll(const Transform& t,
                                         const std::function<bool(const Transform&)>& matches) {
    std::vector<Transform*> found;
    DepthFirst(t, matches, found);
    return ObjectsOf(found);
}

// Whole-name, case-sensitive comparison.
bool NameIs(const Transform& t, std::string_view name) {
    return t.gameObject().Name() == name;
}

// Case-sensitive substring test; an empty part is found at position 0 and so matches every name.
bool NameContains(const Transform& t, std::string_view part) {
    return t.gameObject().Name().find(part) != std::string::npos;
}

}  // namespace

// With a position of (1, 2, 3) and v = 9, the whole position (9, 2, 3) is written back.
void TransformExtension::SetPositionX(Transform& t, float v) {
    SetComponent(t, &Transform::Position, &Transform::SetPosition, 0, v);
}
void TransformExtension::SetPositionY(Transform& t, float v) {
    SetComponent(t, &Transform::Position, &Transform::SetPosition, 1, v);
}
void TransformExtension::SetPositionZ(Transform& t, float v) {
    SetComponent(t, &Transform::Position, &Transform::SetPosition, 2, v);
}
void TransformExtension::SetLocalPositionX(Transform& t, float v) {
    SetComponent(t, &Transform::LocalPosition, &Transform::SetLocalPosition, 0, v);
}
void TransformExtension::SetLocalPositionY(Transform& t, float v) {
    SetComponent(t, &Transform::LocalPosition, &Transform::SetLocalPosition, 1, v);
}
void TransformExtension::SetLocalPositionZ(Transform& t, float v) {
    SetComponent(t, &Transform::LocalPosition, &Transform::SetLocalPosition, 2, v);
}
void TransformExtension::SetLocalScaleX(Transform& t, float v) {
    SetComponent(t, &Transform::LocalScale, &Transform::SetLocalScale, 0, v);
}
void TransformExtension::SetLocalScaleY(Transform& t, float v) {
    SetComponent(t, &Transform::LocalScale, &Transform::SetLocalScale, 1, v);
}
void TransformExtension::SetLocalScaleZ(Transform& t, float v) {
    SetComponent(t, &Transform::LocalScale, &Transform::SetLocalScale, 2, v);
}
// The other two angles go back as EulerAngles reported them, so the resulting rotation depends on
// that breakdown into angles.
void TransformExtension::SetEulerAngleX(Transform& t, float v) {
    SetComponent(t, &Transform::EulerAngles, &Transform::SetEulerAngles, 0, v);
}
void TransformExtension::SetEulerAngleY(Transform& t, float v) {
    SetComponent(t, &Transform::EulerAngles, &Transform::SetEulerAngles, 1, v);
}
void TransformExtension::SetEulerAngleZ(Transform& t, float v) {
    SetComponent(t, &Transform::EulerAngles, &Transform::SetEulerAngles, 2, v);
}
void TransformExtension::SetLocalEulerAngleX(Transform& t, float v) {
    SetComponent(t, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, 0, v);
}
void TransformExtension::SetLocalEulerAngleY(Transform& t, float v) {
    SetComponent(t, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, 1, v);
}
void TransformExtension::SetLocalEulerAngleZ(Transform& t, float v) {
    SetComponent(t, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, 2, v);
}

// A separate container of pointers: popping from it leaves the hierarchy as it was.
std::deque<Transform*> TransformExtension::ChildsQueue(const Transform& t) {
    return {t.Children().begin(), t.Children().end()};
}

// Returned by value, so callers can reparent children while looping over the result without
// disturbing their iteration.
std::vector<Transform*> TransformExtension::ChildsList(const Transform& t) {
    return t.Children();
}

// The predicate holds only a view of the name, which suffices because the search finishes before
// this call returns.
Transform* TransformExtension::FindObjectByName(const Transform& t, std::string_view name) {
    return BreadthFirst(t, [name](const Transform& c) { return NameIs(c, name); });
}

Transform* TransformExtension::FindObjectByNameContain(const Transform& t, std::string_view part) {
    return BreadthFirst(t, [part](const Transform& c) { return NameContains(c, part); });
}

Transform* TransformExtension::FindObjectWithTag(const Transform& t, std::string_view tag) {
    return BreadthFirst(t, [tag](const Transform& c) { return c.gameObject().CompareTag(tag); });
}

std::vector<engine::GameObject*> TransformExtension::FindObjectsByName(const Transform& t,
                                                                       std::string_view name) {
    return FindAll(t, [name](const Transform& c) { return NameIs(c, name); });
}

std::vector<engine::GameObject*> TransformExtension::FindObjectsByNameContain(const Transform& t,
                                                                              std::string_view part) {
    return FindAll(t, [part](const Transform& c) { return NameContains(c, part); });
}

// An object is listed once even when several parts occur in its name, because the predicate stops
// at the first hit. An empty list of parts finds nothing.
std::vector<engine::GameObject*> TransformExtension::FindObjectsByNameContain(
    const Transform& t, const std::vector<std::string>& parts) {
    return FindAll(t, [&parts](const Transform& c) {
        for (const std::string& part : parts)
            if (NameContains(c, part)) return true;
        return false;
    });
}

std::vector<engine::GameObject*> TransformExtension::FindObjectsWithTag(const Transform& t,
                                                                        std::string_view tag) {
    return ObjectsOf(FindTransformsWithTag(t, tag));
}

std::vector<Transform*> TransformExtension::FindTransformsWithTag(const Transform& t, std::string_view tag) {
    std::vector<Transform*> found;
    DepthFirst(
        t, [tag](const Transform& c) { return c.gameObject().CompareTag(tag); }, found);
    return found;
}

// Comparing squares saves the square root, and the border counts as inside: an offset of (3, 0, 4)
// gives 25, which passes for a range of 5.
bool TransformExtension::IsInRange(const Transform& t, const Vector3& target, float range) {
    const Vector3 d = t.Position() - target;
    return glm::dot(d, d) <= range * range;
}

// Keeps the input order. Both this filter and InRange use strict comparisons, so a transform
// exactly d away is in neither OutRange(d) nor an InRange whose max is d.
std::vector<Transform*> TransformExtension::OutRange(const std::vector<Transform*>& transforms,
                                                     const Vector3& p, float d) {
    std::vector<Transform*> result;
    for (Transform* t : transforms)
        if (t && glm::distance(t->Position(), p) > d) result.push_back(t);
    return result;
}

std::vector<Transform*> TransformExtension::InRange(const std::vector<Transform*>& transforms,
                                                    const Vector3& p, float min, float max) {
    std::vector<Transform*> result;
    for (Transform* t : transforms) {
        if (!t) continue;
        const float distance = glm::distance(t->Position(), p);
        // Both borders are excluded: for 2 and 5, a distance of 3 passes while 2 and 5 do not. A
        // min of 0 also drops a transform standing exactly on p.
        if (min < distance && distance < max) result.push_back(t);
    }
    return result;
}

engine::Quaternion TransformExtension::GetCharacterLookRotation(const Transform& t, const Vector3& target) {
    const Vector3 direction = target - t.Position();
    // With no horizontal offset atan2(0, 0) would yield 0 and snap the character to yaw 0. The
    // test is exact, so even a tiny offset counts as a heading.
    if (direction.x == 0.f && direction.z == 0.f) return t.Rotation();
    // With x first and z second, yaw is 0 along +Z and grows toward +X: direction (1, 0, 0) gives
    // 90 degrees and (0, 0, -1) gives 180.
    const float yaw = glm::degrees(std::atan2(direction.x, direction.z));
    return engine::EulerToRotation({0.f, yaw, 0.f});
}

engine::Quaternion TransformExtension::GetCharacterLookRotation(const Transform& t, const Transform& target) {
    return GetCharacterLookRotation(t, target.Position());
}

// Sets the rotation in one step, without easing; gradual turning has to start from
// GetCharacterLookRotation instead.
void TransformExtension::CharacterLook(Transform& t, const Vector3& target) {
    t.SetRotation(GetCharacterLookRotation(t, target));
}

void TransformExtension::CharacterLook(Transform& t, const Transform& target) {
    CharacterLook(t, target.Position());
}

// Callers comparing path lengths must treat 0 separately, or an unreachable destination would look
// like the nearest one.
float TransformExtension::TotalNavmeshPathMagnitude(const Transform& t, const Vector3& destination) {
    engine::NavMeshPath path;
    if (!engine::NavMesh::CalculatePath(t.Position(), destination, engine::NavMesh::AllAreas, path))
        return 0.f;
    return engine::NavMesh::PathLength(path);
}

// Null objects are dropped, so the result can be shorter than the input and indices need not
// correspond.
std::vector<Transform*> TransformExtension::ToTransforms(const std::vector<engine::GameObject*>& objects) {
    std::vector<Transform*> transforms;
    for (engine::GameObject* object : objects)
        if (object) transforms.push_back(&object->transform());
    return transforms;
}

}  // namespace VornExtension

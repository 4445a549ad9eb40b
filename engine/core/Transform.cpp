/*
 * Stores each object's pose relative to its parent and works out world values on request by
 * walking up the parent chain. Nothing is cached, so a change to a parent shows at once in its
 * descendants, and the cost of a world query grows with depth. World setters convert back through
 * the parent's current pose, so the parent must be placed first. Within a scene, an object is
 * listed either among its parent's children or among the scene's roots, and SetParent moves it
 * between the two.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

// Unlinks both sides but does not add the object to the scene's roots; a caller that keeps the
// object in the scene must do that, as SetParent does.
void Transform::DetachFromParent() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A cycle would make Root, IsChildOf and the recursive world queries run forever, so it is
    // refused before anything changes.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Log::Error("'" + gameObject().Path() + "' cannot be parented under itself or its own child '" +
                   parent->gameObject().Path() + "'");
        return;
    }

    // Taken before the links change, because these values are derived from the old parent.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();

    GameObject& object = gameObject();
    if (parent_) {
        DetachFromParent();
    } else if (object.scene_) {
        object.scene_->RemoveRoot(&object);
    }
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
        if (object.scene_ != parent->gameObject().scene_) object.SetScene(parent->gameObject().scene_);
    } else if (object.scene_) {
        object.scene_->AddRoot(&object);
    }

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent_ ? parent_->LossyScale() : Vector3(1.f);
        // Dividing by the parent's scale restores the world scale: 2 under a parent of 4 becomes
        // 0.5 locally. No local value can do that under a scale of 0, so the world value is then
        // stored as it is.
        localScale_ = Vector3(parentScale.x != 0.f ? worldScale.x / parentScale.x : worldScale.x,
                              parentScale.y != 0.f ? worldScale.y / parentScale.y : worldScale.y,
                              parentScale.z != 0.f ? worldScale.z / parentScale.z : worldScale.z);
    }
    object.UpdateActiveInHierarchy();
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        const Scene* scene = gameObject().GetScene();
        if (!scene) return 0;
        const auto& roots = scene->RootObjects();
        return static_cast<int>(std::find(roots.begin(), roots.end(), &gameObject()) - roots.begin());
    }
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // Removed first, so the index counts among the other siblings. Moving A to 2 in A, B, C leaves
    // B, C and inserts at the end, giving B, C, A; larger indices are clamped to the same place.
    std::erase(siblings, this);
    const auto at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(parent_ ? parent_->children_.size() : 0));
}

// Each step takes the first child with a matching name and never backtracks: if two children are
// called "Body" and only the second has a "Hand", "Body/Hand" finds nothing. An empty path returns
// this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->gameObject().Name() == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Matrix4 Transform::LocalToWorldMatrix() const {
    // Applied right to left: scale, then rotation, then translation. With scale 2 and position (5,
    // 0, 0), the unrotated local point (1, 0, 0) lands at (7, 0, 0) in the parent's space.
    Matrix4 local = glm::translate(Matrix4(1.f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(Matrix4(1.f), localScale_);
    return parent_ ? parent_->LocalToWorldMatrix() * local : local;
}

Matrix4 Transform::WorldToLocalMatrix() const {
    return glm::inverse(LocalToWorldMatrix());
}

Vector3 Transform::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& position) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
}

Quaternion Transform::Rotation() const {
    return parent_ ? glm::normalize(parent_->Rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
    // Removing the parent's rotation from the left undoes the product in Rotation; normalizing
    // keeps rounding errors from building up.
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::LossyScale() const {
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

void Transform::SetForward(const Vector3& forward) {
    // Compares the squared length, so vectors shorter than 1e-6, which give no usable direction,
    // leave the rotation alone.
    if (glm::dot(forward, forward) < 1e-12f) return;
    LookAt(Position() + forward);
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(LocalToWorldMatrix() * Vector4(local, 1.f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(WorldToLocalMatrix() * Vector4(world, 1.f));
}

Vector3 Transform::TransformVector(const Vector3& local) const {
    // A w of 0 leaves out the translation; unlike TransformDirection, scale still applies.
    return Vector3(LocalToWorldMatrix() * Vector4(local, 0.f));
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
    // A local delta is rotated but not scaled, so its length is in world units even under a scaled
    // parent.
    SetPosition(Position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
    const Quaternion turn = EulerToRotation(eulerDegrees);
    if (worldSpace) {
        SetRotation(turn * Rotation());
    } else {
        // Multiplying on the right turns about the object's own axes; the world case multiplies on
        // the left.
        localRotation_ = glm::normalize(localRotation_ * turn);
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    if (glm::dot(axis, axis) < 1e-12f) return;
    const Quaternion turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // The offset from the point is turned, then the object by the same amount. About the origin,
    // 90 degrees around (0, 1, 0) takes (1, 0, 0) to (0, 0, -1).
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    const Vector3 direction = worldPoint - Position();
    if (glm::dot(direction, direction) < 1e-12f) return;
    const Vector3 forward = glm::normalize(direction);
    Vector3 up = worldUp;
    // Within about 0.8 degrees of parallel the cross product below nearly vanishes, so another
    // axis stands in, as when looking straight up with the default up.
    if (std::abs(glm::dot(glm::normalize(up), forward)) > 0.9999f) up = Vectors::Forward;
    const Vector3 right = glm::normalize(glm::cross(up, forward));
    const Vector3 trueUp = glm::cross(forward, right);
    // The columns are the images of local X, Y and Z, so +Z ends up along forward. The up vector
    // is recomputed because worldUp need not be perpendicular to it.
    const glm::mat3 basis(right, trueUp, forward);
    SetRotation(glm::quat_cast(basis));
}

}  // namespace engine

#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Position, rotation and scale of a scene object relative to its parent. Every object has exactly
// one, created with it. Euler angles are degrees (Z, then X, then Y); +Z is forward.
class Transform final : public Component {
  public:
    const char* TypeName() const override { return "Transform"; }

    Transform* Parent() const { return parent_; }
    // Keeps the world pose by default, as moving an object under another in an editor does.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& Children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // Finds a descendant by a "/"-separated path of names ("Body/Hand").
    Transform* Find(std::string_view path) const;
    Transform* Root();
    bool IsChildOf(const Transform& ancestor) const;

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position) { localPosition_ = position; }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation) { localRotation_ = glm::normalize(rotation); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale) { localScale_ = scale; }
    Vector3 LocalEulerAngles() const { return RotationToEuler(localRotation_); }
    void SetLocalEulerAngles(const Vector3& degrees) { localRotation_ = EulerToRotation(degrees); }

    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const { return RotationToEuler(Rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(EulerToRotation(degrees)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    // World scale, ignoring any skew of rotated parents.
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vectors::Forward; }
    Vector3 Right() const { return Rotation() * Vectors::Right; }
    Vector3 Up() const { return Rotation() * Vectors::Up; }
    // Turns the object so its forward axis points along `forward` (world space).
    void SetForward(const Vector3& forward);

    Matrix4 LocalToWorldMatrix() const;
    Matrix4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return glm::inverse(Rotation()) * world; }
    Vector3 TransformVector(const Vector3& local) const;

    void Translate(const Vector3& delta, bool worldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vectors::Up);

  private:
    friend class GameObject;
    void DetachFromParent();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0.f};
    Quaternion localRotation_{1.f, 0.f, 0.f, 0.f};
    Vector3 localScale_{1.f};
};

}  // namespace engine

/*
 * Gives tween plugins one Get and Set pair over two kinds of target. The constructor used picks
 * the route: with transform_ set, calls go to the transform property named by property_, otherwise
 * to the stored getter or setter. T decides at compile time which transform branches exist, so a
 * float or colour access holds only the std::function route.
 */
#pragma once
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

// The transform properties a tween can drive without a getter and a setter.
enum class TransformProperty { Position, LocalPosition, LocalScale, Rotation, LocalRotation };

// How a plugin reads and writes what it animates: a transform's own property reached directly (most
// tweens, read and written every frame, so no std::function call on the way), or a getter and a setter.
template <class T>
class ValueAccess {
  public:
    ValueAccess(std::function<T()> getter, std::function<void(T)> setter)
        : getter_(std::move(getter)), setter_(std::move(setter)) {}
    // Keeps only the address, so the transform must outlive every Get and Set made through this
    // object.
    ValueAccess(Transform& transform, TransformProperty property)
        : transform_(&transform), property_(property) {
        // Checked only when this constructor is instantiated, so ValueAccess<float> still compiles
        // with a getter and a setter.
        static_assert(std::is_same_v<T, Vector3> || std::is_same_v<T, Quaternion>,
                      "transforms have positions, scales and rotations only");
    }

    T Get() const {
        if constexpr (std::is_same_v<T, Vector3>) {
            if (transform_) {
                switch (property_) {
                    case TransformProperty::LocalPosition:
                        return transform_->LocalPosition();
                    case TransformProperty::LocalScale:
                        return transform_->LocalScale();
                    default:
                        return transform_->Position();
                }
            }
        } else if constexpr (std::is_same_v<T, Quaternion>) {
            if (transform_)
                return property_ == TransformProperty::LocalRotation ? transform_->LocalRotation()
                                                                     : transform_->Rotation();
        }
        // Reached only without a transform; an empty std::function throws std::bad_function_call
        // here.
        return getter_();
    }

    // Must choose the same property as Get for each case, since plugins read a start value through
    // one and write values computed from it through the other.
    void Set(const T& value) const {
        if constexpr (std::is_same_v<T, Vector3>) {
            if (transform_) {
                switch (property_) {
                    case TransformProperty::LocalPosition:
                        return transform_->SetLocalPosition(value);
                    case TransformProperty::LocalScale:
                        return transform_->SetLocalScale(value);
                    default:
                        return transform_->SetPosition(value);
                }
            }
        } else if constexpr (std::is_same_v<T, Quaternion>) {
            if (transform_) {
                if (property_ == TransformProperty::LocalRotation) return transform_->SetLocalRotation(value);
                return transform_->SetRotation(value);
            }
        }
        setter_(value);
    }

  private:
    Transform* transform_ = nullptr;
    TransformProperty property_ = TransformProperty::Position;
    std::function<T()> getter_;
    std::function<void(T)> setter_;
};

}  // namespace engine

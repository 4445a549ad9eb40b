#pragma once
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A weak handle to a scene object or component: reads as empty once its target is destroyed.
// Works for interfaces too, as long as the pointer comes from an engine Object.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U* target) {
        if (target) Bind(target, target);
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : target_(other.Raw()), lifeline_(other.GetLifeline()) {}

    // A ref to `target`, watching the lifetime of `owner` (for interfaces implemented by a component).
    static Ref Of(const Object* owner, T* target) {
        Ref ref;
        if (owner && target) {
            ref.target_ = target;
            ref.lifeline_ = owner->GetLifeline();
        }
        return ref;
    }

    T* Get() const { return (lifeline_ && lifeline_->alive) ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() {
        target_ = nullptr;
        lifeline_.reset();
    }

    // For conversions between refs; Get() is what callers want.
    T* Raw() const { return target_; }
    const std::shared_ptr<engine::Lifeline>& GetLifeline() const { return lifeline_; }

  private:
    template <class U>
    void Bind(U* typed, T* target) {
        const Object* object = typed;
        target_ = target;
        lifeline_ = object->GetLifeline();
    }

    T* target_ = nullptr;
    std::shared_ptr<engine::Lifeline> lifeline_;
};

}  // namespace engine

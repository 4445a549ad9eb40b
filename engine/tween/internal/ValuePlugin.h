#pragma once
#include <cmath>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenPlugin.h"
#include "engine/tween/internal/ValueAccess.h"

namespace engine {

// Straight interpolation of a float, vector or colour read and written through a getter and a setter.
template <class T>
class ValuePlugin final : public TweenPlugin {
  public:
    ValuePlugin(ValueAccess<T> access, T end) : access_(std::move(access)), end_(end) {}

    void Begin(bool relative) override {
        start_ = access_.Get();
        if (relative) end_ = Add(start_, end_, 1.f);
        change_ = Sub(end_, start_);
    }
    double Length() const override { return Magnitude(change_); }
    void Apply(float eased, int increments, WaypointSink*) override {
        access_.Set(Add(start_, change_, static_cast<float>(increments) + eased));
    }

  private:
    // a + b * k, a - b and |a| for every tweenable type.
    static T Add(const T& a, const T& b, float k) {
        if constexpr (std::is_same_v<T, Color>)
            return Color(a.r + b.r * k, a.g + b.g * k, a.b + b.b * k, a.a + b.a * k);
        else
            return a + b * k;
    }
    static T Sub(const T& a, const T& b) { return Add(a, b, -1.f); }
    static double Magnitude(const T& v) {
        if constexpr (std::is_same_v<T, float>)
            return std::abs(v);
        else if constexpr (std::is_same_v<T, Color>)
            return glm::length(Vector4(v.r, v.g, v.b, v.a));
        else
            return glm::length(v);
    }

    ValueAccess<T> access_;
    T start_{};
    T end_{};
    T change_{};
};

}  // namespace engine

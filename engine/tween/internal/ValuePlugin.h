#pragma once
#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenPlugin.h"

namespace engine {

// Straight interpolation of a float, vector or colour read and written through a getter and a setter.
template <class T>
class ValuePlugin final : public TweenPlugin {
  public:
    ValuePlugin(std::function<T()> getter, std::function<void(T)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    void Begin(bool relative) override {
        start_ = getter_();
        if (relative) end_ = Add(start_, end_, 1.f);
        change_ = Sub(end_, start_);
    }
    double Length() const override { return Magnitude(change_); }
    void Apply(float eased, int increments, WaypointSink*) override {
        setter_(Add(start_, change_, static_cast<float>(increments) + eased));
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

    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_{};
    T change_{};
};

}  // namespace engine

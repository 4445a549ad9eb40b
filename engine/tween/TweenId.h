#pragma once
#include <string>
#include <string_view>

namespace engine {

// The group identifier of tweens, so that several can be stopped or completed together: a number (an
// instance id), a text ("vehicle_scale") or an address used as a key (the owner's `this`).
class TweenId {
  public:
    TweenId() = default;
    TweenId(int number) : kind_(Kind::Number), number_(number) {}
    TweenId(std::string_view text) : kind_(Kind::Text), text_(text) {}
    TweenId(const char* text) : TweenId(std::string_view(text)) {}
    TweenId(const std::string& text) : TweenId(std::string_view(text)) {}
    TweenId(const void* key) : kind_(key ? Kind::Key : Kind::None), key_(key) {}

    bool IsSet() const { return kind_ != Kind::None; }
    bool operator==(const TweenId& other) const;

  private:
    enum class Kind { None, Number, Text, Key };
    Kind kind_ = Kind::None;
    long long number_ = 0;
    const void* key_ = nullptr;
    std::string text_;
};

}  // namespace engine

#pragma once
#include <optional>
#include <string_view>

namespace engine {

// The keys of a hardware keyboard the game reads (desk-top testing keys, movement axes).
enum class KeyCode {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Space,
    Return,
    Escape,
    Tab,
    Backspace,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);

// Reads a key name as input scripts write it, ignoring case: "P", "1" (or "Alpha1"), "Space", "Return"
// (or "Enter"), "Escape", "Up" (or "UpArrow"), "LeftShift" (or "Shift"), "Ctrl", "Alt", "F5". Empty when
// the name is no key.
std::optional<KeyCode> ParseKeyCode(std::string_view name);
// The canonical name of a key ("P", "1", "Space", "UpArrow", "F5"); ParseKeyCode reads it back.
std::string_view KeyCodeName(KeyCode key);

}  // namespace engine

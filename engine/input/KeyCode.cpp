/*
 * Translates between key names and KeyCode values through one table, kNames, which both public
 * functions scan from the top. The order of the table matters: a key's first entry is the name
 * that is written, and later entries are other spellings that can be read. So "ctrl" reads as
 * LeftControl, which is written back as "LeftControl". A key added to the enum needs an entry here
 * too, or it cannot be read and its name comes out as "None".
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {

namespace {

// The names are string literals, so the view that KeyCodeName hands out stays valid for the whole
// run.
struct KeyName {
    std::string_view name;
    KeyCode key;
};

// Canonical names first (KeyCodeName returns the first entry of a key), then the aliases scripts may use.
constexpr std::array kNames{
    KeyName{"A", KeyCode::A},
    KeyName{"B", KeyCode::B},
    KeyName{"C", KeyCode::C},
    KeyName{"D", KeyCode::D},
    KeyName{"E", KeyCode::E},
    KeyName{"F", KeyCode::F},
    KeyName{"G", KeyCode::G},
    KeyName{"H", KeyCode::H},
    KeyName{"I", KeyCode::I},
    KeyName{"J", KeyCode::J},
    KeyName{"K", KeyCode::K},
    KeyName{"L", KeyCode::L},
    KeyName{"M", KeyCode::M},
    KeyName{"N", KeyCode::N},
    KeyName{"O", KeyCode::O},
    KeyName{"P", KeyCode::P},
    KeyName{"Q", KeyCode::Q},
    KeyName{"R", KeyCode::R},
    KeyName{"S", KeyCode::S},
    KeyName{"T", KeyCode::T},
    KeyName{"U", KeyCode::U},
    KeyName{"V", KeyCode::V},
    KeyName{"W", KeyCode::W},
    KeyName{"X", KeyCode::X},
    KeyName{"Y", KeyCode::Y},
    KeyName{"Z", KeyCode::Z},
    KeyName{"0", KeyCode::Alpha0},
    KeyName{"1", KeyCode::Alpha1},
    KeyName{"2", KeyCode::Alpha2},
    KeyName{"3", KeyCode::Alpha3},
    KeyName{"4", KeyCode::Alpha4},
    KeyName{"5", KeyCode::Alpha5},
    KeyName{"6", KeyCode::Alpha6},
    KeyName{"7", KeyCode::Alpha7},
    KeyName{"8", KeyCode::Alpha8},
    KeyName{"9", KeyCode::Alpha9},
    KeyName{"Space", KeyCode::Space},
    KeyName{"Return", KeyCode::Return},
    KeyName{"Escape", KeyCode::Escape},
    KeyName{"Tab", KeyCode::Tab},
    KeyName{"Backspace", KeyCode::Backspace},
    KeyName{"UpArrow", KeyCode::UpArrow},
    KeyName{"DownArrow", KeyCode::DownArrow},
    KeyName{"LeftArrow", KeyCode::LeftArrow},
    KeyName{"RightArrow", KeyCode::RightArrow},
    KeyName{"LeftShift", KeyCode::LeftShift},
    KeyName{"RightShift", KeyCode::RightShift},
    KeyName{"LeftControl", KeyCode::LeftControl},
    KeyName{"RightControl", KeyCode::RightControl},
    KeyName{"LeftAlt", KeyCode::LeftAlt},
    KeyName{"RightAlt", KeyCode::RightAlt},
    KeyName{"F1", KeyCode::F1},
    KeyName{"F2", KeyCode::F2},
    KeyName{"F3", KeyCode::F3},
    KeyName{"F4", KeyCode::F4},
    KeyName{"F5", KeyCode::F5},
    KeyName{"F6", KeyCode::F6},
    KeyName{"F7", KeyCode::F7},
    KeyName{"F8", KeyCode::F8},
    KeyName{"F9", KeyCode::F9},
    KeyName{"F10", KeyCode::F10},
    KeyName{"F11", KeyCode::F11},
    KeyName{"F12", KeyCode::F12},
    KeyName{"Alpha0", KeyCode::Alpha0},
    KeyName{"Alpha1", KeyCode::Alpha1},
    KeyName{"Alpha2", KeyCode::Alpha2},
    KeyName{"Alpha3", KeyCode::Alpha3},
    KeyName{"Alpha4", KeyCode::Alpha4},
    KeyName{"Alpha5", KeyCode::Alpha5},
    KeyName{"Alpha6", KeyCode::Alpha6},
    KeyName{"Alpha7", KeyCode::Alpha7},
    KeyName{"Alpha8", KeyCode::Alpha8},
    KeyName{"Alpha9", KeyCode::Alpha9},
    KeyName{"Enter", KeyCode::Return},
    KeyName{"Esc", KeyCode::Escape},
    KeyName{"Up", KeyCode::UpArrow},
    KeyName{"Down", KeyCode::DownArrow},
    KeyName{"Left", KeyCode::LeftArrow},
    KeyName{"Right", KeyCode::RightArrow},
    KeyName{"Shift", KeyCode::LeftShift},
    KeyName{"Ctrl", KeyCode::LeftControl},
    KeyName{"Control", KeyCode::LeftControl},
    KeyName{"Alt", KeyCode::LeftAlt},
};

// Compares whole names: the size test keeps "F1" from matching "F10" and keeps the loop inside
// both texts.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // tolower accepts only values in the range of unsigned char (or EOF); without the cast a
    // negative char, as in non-ASCII text, would be undefined behaviour.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

// An empty name matches no entry, and neither does "None", which the table does not hold; both
// give nullopt.
std::optional<KeyCode> ParseKeyCode(std::string_view name) {
    for (const KeyName& entry : kNames)
        if (SameIgnoringCase(entry.name, name)) return entry.key;
    return std::nullopt;
}

// Alpha5 gives "5", because that entry stands before "Alpha5". None, Count and numbers outside the
// enum have no entry and give "None", which ParseKeyCode does not read back.
std::string_view KeyCodeName(KeyCode key) {
    for (const KeyName& entry : kNames)
        if (entry.key == key) return entry.name;
    return "None";
}

}  // namespace engine

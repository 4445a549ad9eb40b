/*
 * Turns named haptic types into short rumbles of one SDL device and keeps a list of those
 * requested. Configure closes what was open and may open the device anew; Play notes the request
 * first and then rumbles if a device is there. Both work on one shared HapticsState, which owns
 * the SDL handles.
 */
#include "sdk/haptics/Haptics.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

namespace sdk {

namespace {

struct Pattern {
    float strength;  // 0..1
    Uint32 milliseconds;
};

Pattern PatternOf(HapticType type) {
    switch (type) {
        case HapticType::Selection:
            return {0.2f, 10};
        case HapticType::Success:
            return {0.5f, 60};
        case HapticType::Warning:
            return {0.6f, 80};
        case HapticType::Failure:
            return {0.8f, 120};
        case HapticType::LightImpact:
            return {0.3f, 20};
        case HapticType::MediumImpact:
            return {0.55f, 35};
        case HapticType::HeavyImpact:
            return {0.9f, 50};
        case HapticType::RigidImpact:
            return {0.7f, 15};
        case HapticType::SoftImpact:
            return {0.35f, 45};
    }
    // Reached only by a value outside the enum.
    return {0.5f, 30};
}

struct HapticsState {
    SDL_Haptic* device = nullptr;
    bool subsystem = false;
    std::vector<HapticType> played;

    HapticsState() = default;
    // Copying is barred because two owners would close the same device twice.
    HapticsState(const HapticsState&) = delete;
    ~HapticsState() { Close(); }

    // The device is closed before its subsystem. Resetting both fields makes a second call
    // harmless, as when the destructor follows Configure. The list of pulses is emptied too, so
    // Configure starts it afresh.
    void Close() {
        if (device) SDL_HapticClose(device);
        if (subsystem) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
        device = nullptr;
        subsystem = false;
        played.clear();
    }
};

HapticsState& State() {
    static engine::Static<HapticsState> state;
    return *state;
}

}  // namespace

void Haptics::Configure(bool useDevice) {
    HapticsState& state = State();
    state.Close();
    if (!useDevice) return;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        engine::Log::Warning(
            fmt::format("Haptics: SDL's haptics do not start ({}); vibration is off", SDL_GetError()));
        return;
    }
    // Set even if no device is found below, so that Close still balances the successful init.
    state.subsystem = true;
    if (SDL_NumHaptics() < 1) return;
    state.device = SDL_HapticOpen(0);
    // A device that cannot rumble is given up, so a non-null device means that Play can use it.
    if (state.device && SDL_HapticRumbleInit(state.device) != 0) {
        SDL_HapticClose(state.device);
        state.device = nullptr;
    }
}

void Haptics::Play(HapticType type) {
    HapticsState& state = State();
    state.played.push_back(type);
    if (!state.device) return;
    const Pattern pattern = PatternOf(type);
    SDL_HapticRumblePlay(state.device, pattern.strength, pattern.milliseconds);
}

bool Haptics::HasDevice() {
    return State().device != nullptr;
}

const std::vector<HapticType>& Haptics::Played() {
    return State().played;
}

}  // namespace sdk

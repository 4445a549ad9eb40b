/*
 * Keeps the enabled settings components in the order they were enabled; Active() reads the back of
 * that list and falls back to a lazily made default object. The list holds plain pointers that the
 * components themselves add and remove through OnEnable and OnDisable.
 */
#include "engine/render/RenderSettings.h"

#include <vector>

#include "engine/core/StaticReset.h"
#include "engine/render/Material.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

namespace {
struct SettingsState {
    std::vector<RenderSettings*> enabled;
    std::unique_ptr<RenderSettings> defaults;
};

SettingsState& State() {
    static Static<SettingsState> state;
    return *state;
}
}  // namespace

RenderSettings& RenderSettings::Active() {
    SettingsState& state = State();
    return state.enabled.empty() ? Defaults() : *state.enabled.back();
}

RenderSettings& RenderSettings::Defaults() {
    SettingsState& state = State();
    // Made on the first call, so the reference stays the same object on later calls.
    if (!state.defaults) state.defaults = std::make_unique<RenderSettings>();
    return *state.defaults;
}

void RenderSettings::OnEnable() {
    State().enabled.push_back(this);
}

void RenderSettings::OnDisable() {
    // Removes by value, wherever it stands: with A, B, C enabled, disabling B leaves C in force.
    std::erase(State().enabled, this);
}

void RenderSettings::RegisterType() {
    TypeRegistry::Component<RenderSettings>("RenderSettings")
        .Field("ambientLight", &RenderSettings::ambientLight)
        .Field("fog", &RenderSettings::fog)
        .Field("fogColor", &RenderSettings::fogColor)
        .Field("fogStartDistance", &RenderSettings::fogStartDistance)
        .Field("fogEndDistance", &RenderSettings::fogEndDistance)
        .Field("skybox", &RenderSettings::skybox);
}

}  // namespace engine

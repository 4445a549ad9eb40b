#include "engine/render/RenderSettings.h"

#include <vector>

#include "engine/core/StaticReset.h"
#include "engine/render/Material.h"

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
    if (!state.defaults) state.defaults = std::make_unique<RenderSettings>();
    return *state.defaults;
}

void RenderSettings::OnEnable() {
    State().enabled.push_back(this);
}

void RenderSettings::OnDisable() {
    std::erase(State().enabled, this);
}

}  // namespace engine

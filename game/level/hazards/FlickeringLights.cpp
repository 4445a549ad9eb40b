/*
 * Counts a timer down in game time, toggles the light when it runs out and draws the next
 * interval. The timer and the sound go on even when no light is set.
 */
#include "game/level/hazards/FlickeringLights.h"

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/resources/TypeRegistry.h"

void FlickeringLights::Start() {
    timer = engine::Random::Range(minTime, maxTime);
}

void FlickeringLights::Update() {
    if (timer > 0.f) timer -= engine::Time::DeltaTime();
    if (timer > 0.f) return;
    // Inverts whatever state the lamp has now, so a change made elsewhere is respected.
    if (engine::Light* lamp = light.Get()) lamp->SetEnabled(!lamp->IsEnabled());
    // The overshoot is dropped: a timer of 0.05 after a 0.1 frame reaches -0.05, and a new draw of
    // 0.4 still counts from 0.4. There is at most one switch per frame.
    timer = engine::Random::Range(minTime, maxTime);
    if (engine::AudioSource* sound = lightSound.Get()) sound->Play();
}

std::vector<engine::FieldProblem> FlickeringLights::ContentProblems() const {
    std::vector<engine::FieldProblem> problems;
    if (minTime > maxTime)
        problems.push_back(
            {"minTime",
             fmt::format("{} is above maxTime ({}); the interval is drawn between them, so swap them",
                         minTime, maxTime)});
    return problems;
}

void FlickeringLights::RegisterType() {
    engine::TypeRegistry::Component<FlickeringLights>("FlickeringLights")
        .Field("light", &FlickeringLights::light)
        .Field("lightSound", &FlickeringLights::lightSound)
        .Field("minTime", &FlickeringLights::minTime)
        .Field("maxTime", &FlickeringLights::maxTime);
}

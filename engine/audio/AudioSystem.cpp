/*
 * Keeps the enabled sources and listeners of an engine and drives playback from two frame hooks.
 * Early in the frame every listed source moves on by the unscaled frame time; at the end of the
 * frame the sources append their voices to one list, which is sorted and handed to the device.
 * Without an open device the second step is skipped while positions still advance. The lists hold
 * plain pointers they do not own, so a source or listener must be removed before it is destroyed.
 */
#include "engine/audio/AudioSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/internal/AudioDevice.h"
#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// A new engine starts silent, with no sources, no listener and no device.
struct AudioState {
    bool installed = false;
    std::vector<AudioSource*> sources;
    std::vector<AudioListener*> listeners;
    bool warnedListeners = false;
    std::uint64_t lastVoiceId = 0;
    std::vector<MixVoice> voices;  // reused every frame
    AudioDevice device;
};

AudioState& State() {
    static Static<AudioState> state;
    return *state;
}

}  // namespace

void AudioSystem::Install(Engine& engine, bool openDevice) {
    AudioState& state = State();
    // A second call would add both hooks again, and sounds would then advance twice per frame.
    ENGINE_ASSERT(!state.installed, "AudioSystem is installed a second time in one engine");
    state.installed = true;
    if (openDevice) state.device.Open();
    engine.AddHook(FramePhase::PlatformEvents, &AdvanceSources, kAdvanceOrder);
    engine.AddHook(FramePhase::EndOfFrame, &PublishVoices, kPublishOrder);
}

void AudioSystem::AdvanceSources() {
    const double seconds = Time::UnscaledDeltaTime();
    // Walks the live list, so nothing that Advance sets off may add or remove a source.
    for (AudioSource* source : State().sources)
        source->Advance(seconds);
}

void AudioSystem::PublishVoices() {
    AudioState& state = State();
    if (!state.device.IsOpen()) return;
    state.voices.clear();
    for (const AudioSource* source : state.sources)
        source->CollectVoices(state.voices);
    // Sources are listed in the order they were added, not by voice id, while Publish expects
    // ascending ids.
    std::sort(state.voices.begin(), state.voices.end(),
              [](const MixVoice& a, const MixVoice& b) { return a.id < b.id; });
    state.device.Publish(state.voices);
    // Back from the device: an older list, freed here on the main thread.
    state.voices.clear();
}

bool AudioSystem::HasDevice() {
    return State().device.IsOpen();
}

void AudioSystem::Add(AudioSource* source) {
    State().sources.push_back(source);
}

void AudioSystem::Remove(AudioSource* source) {
    std::erase(State().sources, source);
}

void AudioSystem::Add(AudioListener* listener) {
    AudioState& state = State();
    state.listeners.push_back(listener);
    // Warns once per engine: the flag stays set even after the extra listener is removed.
    if (state.listeners.size() > 1 && !state.warnedListeners) {
        state.warnedListeners = true;
        Log::Warning(fmt::format(
            "{} audio listeners are enabled ('{}' and '{}'); sound is heard from the first. "
            "Keep one AudioListener, on the camera",
            state.listeners.size(), state.listeners[0]->gameObject().Path(), listener->gameObject().Path()));
    }
}

void AudioSystem::Remove(AudioListener* listener) {
    std::erase(State().listeners, listener);
}

const Transform* AudioSystem::ListenerTransform() {
    const AudioState& state = State();
    // The listener added earliest wins; when it is removed, the next in line takes over.
    return state.listeners.empty() ? nullptr : &state.listeners.front()->transform();
}

// Increments before returning, so the first id is 1 and the default 0 is not handed out.
std::uint64_t AudioSystem::NewVoiceId() {
    return ++State().lastVoiceId;
}

}  // namespace engine

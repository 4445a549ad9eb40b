#pragma once
#include <memory>
#include <string>

namespace engine {

class AudioMixer;

// Names one group of a mixer: what an AudioSource sends its sound through. Held by value; content writes
// it as {"mixer": "Audio/Mixer", "name": "Sfx"}. An empty handle sends the sound straight out.
struct AudioMixerGroup {
    static void RegisterType();

    std::shared_ptr<AudioMixer> audioMixer;
    // The group's name, or its path from the root ("Master/Sfx").
    std::string name;

    explicit operator bool() const { return audioMixer != nullptr; }
    bool operator==(const AudioMixerGroup&) const = default;

    // The linear gain of the group and all the groups above it; 1 for an empty handle.
    float Gain() const;
};

}  // namespace engine

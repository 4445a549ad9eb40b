#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerGroupSettings.h"
#include "engine/audio/AudioMixerParameterSettings.h"
#include "engine/resources/DataAsset.h"

namespace engine {

// A tree of groups with volumes in decibels, and exposed parameters that set those volumes by name. A
// data asset; its live volumes are run-time state and start from the authored ones at each load:
//     {"type": "AudioMixer",
//      "groups": [{"name": "Master"}, {"name": "Sfx", "parent": "Master"}],
//      "exposedParameters": [{"name": "SfxVolume", "group": "Sfx"}]}
// Made in code: std::make_shared, fill the two lists, call Build().
class AudioMixer : public DataAsset, public std::enable_shared_from_this<AudioMixer> {
  public:
    static void RegisterType();

    std::vector<AudioMixerGroupSettings> groups;
    std::vector<AudioMixerParameterSettings> exposedParameters;

    void OnLoaded() override { Build(); }
    // Makes the tree from the two lists, logging every problem with them.
    void Build();

    // The groups whose name is `subPath` or whose path from the root ends with it ("Sfx", "Master/Sfx"),
    // in authored order.
    std::vector<AudioMixerGroup> FindMatchingGroups(std::string_view subPath) const;

    // Sets an exposed volume in dB (Decibels::kSilent and below is silence). False, logged once per name,
    // when the mixer exposes no such parameter.
    bool SetFloat(std::string_view name, float decibels);
    // The exposed volume in dB; false, logged once per name, when there is no such parameter.
    bool GetFloat(std::string_view name, float& decibels) const;

    // The linear gain of the group named `group` (a name or path) times that of every group above it.
    // A name that matches no group gets the root's gain, logged once.
    float GroupGain(std::string_view group) const;

  private:
    struct Node {
        std::string name;
        std::string path;  // "Master/Sfx"
        int parent = -1;
        float volume = 0;  // dB
    };
    struct Parameter {
        std::string name;
        int node = 0;
    };

    int FindNode(std::string_view subPath) const;
    const Parameter* FindParameter(std::string_view name) const;
    std::string FileName() const;
    // Logs `message` the first time `key` comes up.
    void ReportOnce(const std::string& key, const std::string& message) const;
    std::string GroupList() const;
    std::string ParameterList() const;

    std::vector<Node> nodes_;
    std::vector<Parameter> parameters_;
    mutable std::set<std::string> reported_;
};

}  // namespace engine

/*
 * Builds a tree of volume groups from the authored lists and answers gain queries against it.
 * Build turns the groups into nodes_ and the exposed parameters into indices of those nodes, so it
 * must run before any lookup can succeed. SetFloat and GetFloat go through a parameter to its
 * node's volume, and GroupGain multiplies the volumes from a node up to the root. Lookups that
 * fail are logged once per name until the next Build.
 */
#include "engine/audio/AudioMixer.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/audio/Decibels.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

namespace {

// "Master/Sfx" matches "Master/Sfx" and "Sfx", not "fx".
bool PathMatches(const std::string& path, std::string_view subPath) {
    if (path == subPath) return true;
    // For "Master/Sfx" and "Sfx" the character tested is at 10 - 3 - 1 = 6, the slash; for "fx" it
    // is the 'S' at 7. The strict size test keeps that index from wrapping below zero.
    return path.size() > subPath.size() && path.ends_with(subPath) &&
           path[path.size() - subPath.size() - 1] == '/';
}

}  // namespace

float AudioMixerGroup::Gain() const {
    // A handle without a mixer leaves the sound unchanged instead of silencing it.
    return audioMixer ? audioMixer->GroupGain(name) : 1.f;
}

std::string AudioMixer::FileName() const {
    if (Path().empty()) return "AudioMixer (made in code)";
    return (Resources::Root() / (Path() + ".json")).lexically_normal().generic_string();
}

void AudioMixer::ReportOnce(const std::string& key, const std::string& message) const {
    // The insert succeeds only for a new key, which matters because GroupGain can be asked again
    // and again for the same wrong name. reported_ is mutable so that const lookups can log.
    if (reported_.insert(key).second) Log::Error(fmt::format("{}: {}", FileName(), message));
}

std::string AudioMixer::GroupList() const {
    std::string list;
    for (const Node& node : nodes_)
        list += (list.empty() ? "" : ", ") + node.name;
    return list.empty() ? "none" : list;
}

std::string AudioMixer::ParameterList() const {
    std::string list;
    for (const Parameter& parameter : parameters_)
        list += (list.empty() ? "" : ", ") + parameter.name;
    return list.empty() ? "none" : list;
}

// Starting from empty lists makes a rebuild drop volumes set through SetFloat and go back to the
// authored ones. Bad entries are logged and skipped or repaired, so one mistake does not lose the
// rest of the mixer.
void AudioMixer::Build() {
    nodes_.clear();
    parameters_.clear();
    reported_.clear();
    const std::string file = FileName();
    if (groups.empty()) {
        Log::Error(fmt::format(
            "{}: /groups: the mixer has no groups; add the root group {{\"name\": \"Master\"}}", file));
        return;
    }
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const AudioMixerGroupSettings& group = groups[i];
        const std::string where = fmt::format("{}: /groups/{}", file, i);
        // A slash separates the parts of a path, so a name holding one would make path lookups
        // ambiguous.
        if (group.name.empty() || group.name.find('/') != std::string::npos) {
            Log::Error(
                fmt::format("{}: the group name \"{}\" must be non-empty and without '/'; the group is left "
                            "out",
                            where, group.name));
            continue;
        }
        if (FindNode(group.name) >= 0) {
            Log::Error(
                fmt::format("{}: a second group named '{}'; group names are unique, this one is left out",
                            where, group.name));
            continue;
        }
        Node node{group.name, group.name, -1, group.volume};
        // The root is the first group accepted, which is not groups[0] when that one was left out.
        // Its parent stays -1 even if one was authored, and that ends the walk in GroupGain.
        if (nodes_.empty()) {
            if (!group.parent.empty())
                Log::Error(
                    fmt::format("{}: the first group '{}' is the root and has no parent; remove \"parent\"",
                                where, group.name));
        } else {
            int parent = -1;
            // Only nodes already added are searched, by exact name, so a parent's index is always
            // lower than its child's and no cycle can form. With Master at 0 and Sfx at 1, a group
            // "Steps" under "Sfx" gets parent 1 and the path "Master/Sfx/Steps".
            for (std::size_t n = 0; n < nodes_.size() && parent < 0; ++n)
                if (nodes_[n].name == group.parent) parent = static_cast<int>(n);
            if (parent < 0) {
                Log::Error(fmt::format(
                    "{}: the parent \"{}\" of '{}' is not a group declared before it (groups: {}); "
                    "it is placed under the root '{}'",
                    where, group.parent, group.name, GroupList(), nodes_.front().name));
                parent = 0;
            }
            node.parent = parent;
            node.path = nodes_[static_cast<std::size_t>(parent)].path + "/" + group.name;
        }
        nodes_.push_back(std::move(node));
    }
    // Parameters come after the groups because each stores the index of a finished node. Several
    // may name the same group; they then share one volume.
    for (std::size_t i = 0; i < exposedParameters.size(); ++i) {
        const AudioMixerParameterSettings& parameter = exposedParameters[i];
        const std::string where = fmt::format("{}: /exposedParameters/{}", file, i);
        if (parameter.name.empty() || FindParameter(parameter.name)) {
            Log::Error(fmt::format("{}: the parameter name \"{}\" is empty or already taken; it is left out",
                                   where, parameter.name));
            continue;
        }
        int node = -1;
        // The group is matched by its plain name here; a path such as "Master/Sfx" is not found.
        for (std::size_t n = 0; n < nodes_.size() && node < 0; ++n)
            if (nodes_[n].name == parameter.group) node = static_cast<int>(n);
        if (node < 0) {
            Log::Error(fmt::format(
                "{}: '{}' sets the volume of \"{}\", which is not a group (groups: {}); it is left "
                "out",
                where, parameter.name, parameter.group, GroupList()));
            continue;
        }
        parameters_.push_back({parameter.name, node});
    }
}

// At most one node can match: names are unique and hold no slash, and the last part of a matching
// path must be the node's whole name.
int AudioMixer::FindNode(std::string_view subPath) const {
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        if (PathMatches(nodes_[i].path, subPath)) return static_cast<int>(i);
    return -1;
}

// The pointer leads into parameters_ and is good only until the next Build.
const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
    for (const Parameter& parameter : parameters_)
        if (parameter.name == name) return &parameter;
    return nullptr;
}

std::vector<AudioMixerGroup> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<AudioMixerGroup> found;
    // The handles share ownership of the mixer, so it must itself be held by a shared_ptr.
    // Otherwise the lock yields null and the handles are empty, with a gain of 1.
    const std::shared_ptr<AudioMixer> self = std::const_pointer_cast<AudioMixer>(weak_from_this().lock());
    for (const Node& node : nodes_)
        if (PathMatches(node.path, subPath)) found.push_back(AudioMixerGroup{self, node.name});
    return found;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    const Parameter* parameter = FindParameter(name);
    if (!parameter) {
        ReportOnce(
            "parameter:" + std::string(name),
            fmt::format("no exposed parameter \"{}\" (exposed: {}); add it under \"exposedParameters\"", name,
                        ParameterList()));
        return false;
    }
    // A NaN stored here would spread to the gain of the group and of every group below it. Unlike
    // an unknown name, this is logged at each call.
    if (std::isnan(decibels)) {
        Log::Error(fmt::format("{}: SetFloat(\"{}\") was given NaN; the volume stays at {} dB", FileName(),
                               name, nodes_[static_cast<std::size_t>(parameter->node)].volume));
        return false;
    }
    nodes_[static_cast<std::size_t>(parameter->node)].volume = decibels;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
    const Parameter* parameter = FindParameter(name);
    if (!parameter) {
        ReportOnce(
            "parameter:" + std::string(name),
            fmt::format("no exposed parameter \"{}\" (exposed: {}); add it under \"exposedParameters\"", name,
                        ParameterList()));
        // The caller's `decibels` is left untouched.
        return false;
    }
    decibels = nodes_[static_cast<std::size_t>(parameter->node)].volume;
    return true;
}

float AudioMixer::GroupGain(std::string_view group) const {
    // Without nodes there is no root to fall back on, and the message below reads nodes_.front().
    if (nodes_.empty()) return 1.f;
    int node = FindNode(group);
    if (node < 0) {
        ReportOnce(
            "group:" + std::string(group),
            fmt::format("a sound is sent to the group \"{}\", which this mixer does not have (groups: {}); "
                        "it plays through the root '{}': fix the source's outputAudioMixerGroup",
                        group, GroupList(), nodes_.front().name));
        node = 0;
    }
    float gain = 1.f;
    // Linear gains multiply up the tree: a group at 0.5 under a root at 0.5 plays at 0.25.
    for (; node >= 0; node = nodes_[static_cast<std::size_t>(node)].parent)
        gain *= Decibels::ToLinear(nodes_[static_cast<std::size_t>(node)].volume);
    return gain;
}

void AudioMixer::RegisterType() {
    TypeRegistry::Asset<AudioMixer>("AudioMixer")
        .Field("groups", &AudioMixer::groups)
        .Field("exposedParameters", &AudioMixer::exposedParameters);
}

}  // namespace engine

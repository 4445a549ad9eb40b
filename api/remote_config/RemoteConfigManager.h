#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "api/remote_config/IRemoteBindable.h"
#include "api/remote_config/RemoteMember.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "extension/Singleton.h"

namespace API::RemoteConfig {

// The one place that talks to the remote-configuration service: registers defaults, fetches and
// activates once per initialisation, saves the fetched values of the bound keys so the next launch starts
// from them, and writes the values into the members of the bound objects, each within its member's range.
class RemoteConfigManager : public VornExtension::Singleton<RemoteConfigManager> {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "RemoteConfigManager"; }

    bool showLog = true;
    bool autoInit = true;

    // After every completed fetch, once the bound objects are updated.
    static engine::StaticEvent<> OnFetchComplete;

    // A fetch has completed in this launch.
    bool IsFetchedDatas() const { return isFetchedDatas_; }

    // Gives the target's members their saved values at once, registers them as defaults and initialises.
    // The target stays bound until Unbind.
    void Bind(IRemoteBindable& target);
    void Unbind(IRemoteBindable& target);
    // Starts an initialisation; asked for while one is under way, it joins that one.
    void Init();

    // Keeps the first default of a key; the saved value of the key wins over `value`.
    void AddDefault(const std::string& key, const RemoteValue& value);
    const std::map<std::string, RemoteValue>& Defaults() const { return defaults_; }

    // The value saved by an earlier fetch, of the type of `defaultValue`, else `defaultValue`.
    static RemoteValue TryGetSaveValue(const std::string& key, const RemoteValue& defaultValue);
    // The service's current value of `key` read as the type of `typeOf`; empty when it does not read so.
    static std::optional<RemoteValue> GetValue(const RemoteValue& typeOf, const std::string& key);

    static std::string SaveStringKey(const std::string& key) { return key + "_remote_string"; }
    static std::string SaveFloatKey(const std::string& key) { return key + "_remote_float"; }
    static std::string SaveIntKey(const std::string& key) { return key + "_remote_int"; }
    static std::string SaveBoolKey(const std::string& key) { return key + "_remote_bool"; }

    void Start() override;

  private:
    engine::Routine Initialise();
    void SetData();
    // Saves the service's values of the bound keys for the next launch.
    void SaveFetchedValues();
    // Gives the member the service's value of its key, unless it does not read as its type or is out of
    // its range: then the member keeps its value and the error names the key.
    static void ApplyFetchedValue(const RemoteMember& member);
    void Log(const std::string& text) const;

    bool isFetchedDatas_ = false;
    bool initialising_ = false;
    std::map<std::string, RemoteValue> defaults_;
    std::vector<IRemoteBindable*> bindingTargets_;
};

}  // namespace API::RemoteConfig

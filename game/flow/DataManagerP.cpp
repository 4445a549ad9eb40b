/*
 * Loads the catalogues one by one and gives the rest of the game one place to read and change the
 * player's saved values. The saved values are static and go straight to the preferences store, so
 * they work without an instance; the catalogues and the play-time tracks belong to the component
 * and exist only after Start. Setters store first and raise their event afterwards.
 * GameplayManagerP waits for IsLoaded and then asks HasAllCatalogues before it loads a world.
 */
#include "game/flow/DataManagerP.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/PrefsExtension.h"
#include "game/data/HatDataP.h"
#include "game/data/ListItemData.h"
#include "game/data/ListShopDataP.h"
#include "game/data/ListWorldDataP.h"
#include "game/data/SkinDataP.h"
#include "game/flow/Services.h"

using engine::PlayerPrefs;
using VornExtension::PrefsExtension;

engine::StaticEvent<float> DataManagerP::OnChangeFOV;
engine::StaticEvent<float> DataManagerP::OnChangeSensitive;
engine::StaticEvent<int> DataManagerP::OnChangeCoin;
engine::StaticEvent<int> DataManagerP::OnGetCoin;
engine::StaticEvent<bool> DataManagerP::OnChangeView;
engine::StaticEvent<SkinDataP*> DataManagerP::OnChangeUsingSkin;
engine::StaticEvent<HatDataP*> DataManagerP::OnChangeUsingHat;

namespace {
// Players' saves are stored under these exact strings, spelling included; changing one would make
// the value saved under it unreachable.
constexpr const char* CoinKey = "coin";
constexpr const char* CheckPointCountKey = "check_point_count";
constexpr const char* FovKey = "fov_seting";
constexpr const char* SensitiveKey = "sensitive_seting";
constexpr const char* IsTpsKey = "is_tps";
constexpr const char* IsSelectedViewKey = "is_selected_view";
}  // namespace

bool DataManagerP::HasAllCatalogues() const {
    // Before loading ends the list of missing paths may be empty simply because nothing has failed
    // yet, so isLoaded is tested as well.
    return isLoaded && missingCatalogues.empty();
}

int DataManagerP::Coin() {
    return PlayerPrefs::GetInt(CoinKey, 0);
}

void DataManagerP::SetCoin(int value) {
    PlayerPrefs::SetInt(CoinKey, value);
    // Raised after the store, so a listener that calls Coin reads the new balance.
    OnChangeCoin.Invoke(value);
}

void DataManagerP::GetCoin(int value, int quantity) {
    // The balance changes by value alone; quantity goes only to OnGetCoin. GetCoin(10, 1) adds ten
    // coins and announces one icon, with OnChangeCoin raised before OnGetCoin.
    SetCoin(Coin() + value);
    OnGetCoin.Invoke(quantity);
}

bool DataManagerP::SpendCoin(int value) {
    const int coin = Coin();
    // A balance equal to the price is enough: 30 coins pay for 30 and leave 0, while a price of 31
    // changes nothing and raises no event.
    if (coin < value) return false;
    SetCoin(coin - value);
    return true;
}

int DataManagerP::CheckPointCount() {
    return PlayerPrefs::GetInt(CheckPointCountKey, 0);
}

void DataManagerP::SetCheckPointCount(int count) {
    PlayerPrefs::SetInt(CheckPointCountKey, count);
}

float DataManagerP::FOVSeting() {
    return PlayerPrefs::GetFloat(FovKey, 0.5f);
}

void DataManagerP::SetFOVSeting(float value) {
    PlayerPrefs::SetFloat(FovKey, value);
    OnChangeFOV.Invoke(value);
}

float DataManagerP::SensitiveSeting() {
    return PlayerPrefs::GetFloat(SensitiveKey, 0.5f);
}

void DataManagerP::SetSensitiveSeting(float value) {
    PlayerPrefs::SetFloat(SensitiveKey, value);
    OnChangeSensitive.Invoke(value);
}

bool DataManagerP::IsTPS() {
    // Without a saved choice the game is in third person.
    return PrefsExtension::GetBool(IsTpsKey, true);
}

void DataManagerP::SetIsTPS(bool value) {
    PrefsExtension::SetBool(IsTpsKey, value);
    OnChangeView.Invoke(value);
}

bool DataManagerP::IsSelectedView() {
    return PrefsExtension::GetBool(IsSelectedViewKey, false);
}

void DataManagerP::SetIsSelectedView(bool value) {
    PrefsExtension::SetBool(IsSelectedViewKey, value);
}

void DataManagerP::ToggleView() {
    // Switched before the event is logged, because ViewParam reads the saved view and must name
    // the new one.
    SetIsTPS(!IsTPS());
    Services::LogEvent("select_view", {ViewParam()});
}

std::string DataManagerP::GetViewName(bool isTps) {
    return isTps ? "tps" : "fps";
}

std::string DataManagerP::CurrentViewName() {
    return GetViewName(IsTPS());
}

EventParameter DataManagerP::ViewParam() {
    return {"view", CurrentViewName()};
}

EngagementTrack* DataManagerP::CurrentEngagementTrack() {
    // The saved view is read on each call, so after a switch the time goes to the other track
    // without any further step.
    auto& track = IsTPS() ? tpsTrack : fpsTrack;
    return track ? &*track : nullptr;
}

void DataManagerP::OnChangeUsing(const std::string& id, ShopDataP* data) {
    // Both shop catalogues report through one event and are told apart by the catalogue's ID. The
    // cast yields null for an entry of another type, and listeners receive that null.
    if (ShopSkins && id == ShopSkins->ID) OnChangeUsingSkin.Invoke(dynamic_cast<SkinDataP*>(data));
    if (Hats && id == Hats->ID) OnChangeUsingHat.Invoke(dynamic_cast<HatDataP*>(data));
}

void DataManagerP::Start() {
    usingChanged = ListShopDataP::OnChangeUsing.Add(this, &DataManagerP::OnChangeUsing);
    StartRoutine(LoadDatas());
    // Each track takes its own copy of the thresholds and uses it up, so minutes reported for one
    // view remain to be reported for the other.
    tpsTrack.emplace("tps", engagementTimes);
    fpsTrack.emplace("fps", engagementTimes);
}

void DataManagerP::Update() {
    using engine::Input;
    using engine::KeyCode;
    // Keyboard shortcuts: G adds ten coins, R empties the balance and C switches the view.
    if (Input::GetKeyDown(KeyCode::G)) GetCoin(10, 1);
    if (Input::GetKeyDown(KeyCode::R)) SetCoin(0);
    if (Input::GetKeyDown(KeyCode::C)) ToggleView();
    // Null until Start has created the tracks. The frame's time is credited to the view in use
    // after the key handling above.
    if (EngagementTrack* track = CurrentEngagementTrack()) track->IncreaseTime(engine::Time::DeltaTime());
}

engine::Routine DataManagerP::LoadDatas() {
    // Reset first, so nobody waiting on IsLoaded goes on while the catalogues are being fetched.
    isLoaded = false;
    missingCatalogues.clear();
    const std::string root = ListRoot;
    // One after the other: each load starts when the previous one has completed.
    co_await LoadCatalogue(root + "/Skins", "ListShopDataP", ShopSkins);
    co_await LoadCatalogue(root + "/Hats", "ListShopDataP", Hats);
    co_await LoadCatalogue(root + "/Items", "ListItemData", Items);
    co_await LoadCatalogue(root + "/Worlds", "ListWorldDataP", Worlds);
    // Set even when a catalogue is missing. GameplayManagerP::LoadWaiter waits for this flag and
    // only then looks at the missing paths; held back on a failure, it would leave that routine
    // waiting without ever naming them.
    isLoaded = true;
    engine::Log::Info("LoadedData");
}

// The path is taken by value so that it lives in the coroutine across the wait and can still be
// used in the error text. The result is written through a reference to one of this component's
// catalogue members.
template <class T>
engine::Routine DataManagerP::LoadCatalogue(std::string path, const char* typeName,
                                            std::shared_ptr<T>& into) {
    const engine::ResourceRequest request = engine::Resources::LoadAsync(path);
    co_await request;
    // A failed load and an asset of the wrong type both leave null here and are reported alike
    // below.
    into = request.Failed() ? nullptr : request.As<T>();
    if (into) co_return;
    missingCatalogues.push_back(path);
    engine::Log::Error(fmt::format(
        "DataManagerP: the catalogue '{}' is missing or is not a {}, so it stays empty and the game cannot "
        "leave the loading screen; add a {} asset at that content path",
        path, typeName, typeName));
}

void DataManagerP::RegisterType() {
    engine::TypeRegistry::Component<DataManagerP>("DataManagerP")
        .Field("posSpawn", &DataManagerP::posSpawn)
        .Field("engagementTimes", &DataManagerP::engagementTimes);
}

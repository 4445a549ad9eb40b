/*
 * Stores a feature's unlocked and owned flags under keys built from its ID and spreads ownership
 * along the authored lists. OwnFeature unlocks the feature if needed, runs the cascade, then
 * stores owned and raises the event. The cascade calls the virtual Own of the listed features, so
 * they can cascade further or add steps of their own, while owning_ marks a feature whose cascade
 * is still running.
 */
#include "game/data/LockedFeatureData.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsBatch.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/PrefsExtension.h"

using VornExtension::PrefsExtension;

engine::StaticEvent<const std::string&> LockedFeatureData::OnUnlocked;
engine::StaticEvent<const std::string&> LockedFeatureData::OnOwned;

std::string LockedFeatureData::UNLOCK_KEY() const {
    return "FEATURE_UNLOCKED_" + ID;
}

std::string LockedFeatureData::OWNED_KEY() const {
    return "FEATURE_OWNED_" + ID;
}

bool LockedFeatureData::IsUnlocked() const {
    return PrefsExtension::GetBool(UNLOCK_KEY(), DefaultUnlocked);
}

void LockedFeatureData::SetIsUnlocked(bool unlocked) {
    PrefsExtension::SetBool(UNLOCK_KEY(), unlocked);
}

bool LockedFeatureData::IsOwned() const {
    return PrefsExtension::GetBool(OWNED_KEY(), DefaultOwned);
}

void LockedFeatureData::SetIsOwned(bool owned) {
    PrefsExtension::SetBool(OWNED_KEY(), owned);
}

void LockedFeatureData::Unlock() {
    SetIsUnlocked(true);
    OnUnlocked.Invoke(ID);
}

void LockedFeatureData::Lock() {
    // Goes through the setter, so no event is raised, and the owned flag is not touched.
    SetIsUnlocked(DefaultUnlocked);
}

void LockedFeatureData::Own() {
    // The result is dropped here; an override calls OwnFeature itself to learn whether to go on
    // with its own steps.
    OwnFeature();
}

bool LockedFeatureData::OwnFeature() {
    // When two features list each other, the second one's cascade calls back into the first, which
    // stops here. The second is then stored as owned, and the first after it.
    if (owning_) {
        engine::Log::Error(
            fmt::format("LockedFeatureData.Own: '{}' ({}) is owned again by its own cascade; "
                        "remove the cycle from FeaturesToOwn",
                        ID, Path()));
        return false;
    }
    owning_ = true;
    // The flags of this feature and of the ones it unlocks or owns in turn are saved together.
    engine::PrefsBatch own;
    // The check keeps OnUnlocked from being raised again for a feature that is already unlocked.
    if (!IsUnlocked()) Unlock();
    UnlockNextFeatures();
    // Stored after the cascade, so OnOwned reaches listeners for the listed features before it
    // does for this one.
    SetIsOwned(true);
    OnOwned.Invoke(ID);
    owning_ = false;
    return true;
}

void LockedFeatureData::UnlockNextFeatures() {
    // There is no check here, so OnUnlocked is raised even for a listed feature that is already
    // unlocked.
    for (const auto& feature : FeaturesToUnlock)
        if (feature) feature->Unlock();
    for (const auto& feature : FeaturesToOwn)
        if (feature) feature->Own();
}

void LockedFeatureData::OnLoaded() {
    if (ID.empty())
        engine::Log::Error(
            fmt::format("{}: the feature has no ID, so its saved flags would be shared with "
                        "every other feature without one; give it a unique ID",
                        Path()));
    DropEmptyEntries(FeaturesToUnlock, "FeaturesToUnlock");
    DropEmptyEntries(FeaturesToOwn, "FeaturesToOwn");
}

void LockedFeatureData::RegisterType() {
    engine::TypeRegistry::Asset<LockedFeatureData>("LockedFeatureData")
        .Base<BaseData>()
        .Field("DefaultUnlocked", &LockedFeatureData::DefaultUnlocked)
        .Field("DefaultOwned", &LockedFeatureData::DefaultOwned)
        .Field("FeaturesToUnlock", &LockedFeatureData::FeaturesToUnlock)
        .Field("FeaturesToOwn", &LockedFeatureData::FeaturesToOwn);
}

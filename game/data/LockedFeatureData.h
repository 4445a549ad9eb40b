#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/data/BaseData.h"

// A feature the player unlocks and then owns (a skin, a hat, a room). Both flags live in the preferences
// store; owning cascades to the features listed in FeaturesToUnlock and FeaturesToOwn.
class LockedFeatureData : public BaseData {
  public:
    static void RegisterType();

    bool DefaultUnlocked = false;
    bool DefaultOwned = false;
    // Unlocked, then owned, whenever this feature is owned.
    std::vector<std::shared_ptr<LockedFeatureData>> FeaturesToUnlock;
    std::vector<std::shared_ptr<LockedFeatureData>> FeaturesToOwn;

    // Raised with the feature's ID.
    static engine::StaticEvent<const std::string&> OnUnlocked;
    static engine::StaticEvent<const std::string&> OnOwned;

    // "FEATURE_UNLOCKED_" + ID and "FEATURE_OWNED_" + ID.
    std::string UNLOCK_KEY() const;
    std::string OWNED_KEY() const;

    // Stored flags, read with the authored defaults; writing raises no event.
    bool IsUnlocked() const;
    void SetIsUnlocked(bool unlocked);
    bool IsOwned() const;
    void SetIsOwned(bool owned);

    // Stores unlocked and raises OnUnlocked; does not cascade.
    void Unlock();
    // Back to DefaultUnlocked: a feature unlocked by default stays unlocked.
    void Lock();
    // Unlocks it when needed, runs the cascade, stores owned and raises OnOwned.
    virtual void Own();
    // Unlocks every FeaturesToUnlock entry, then owns every FeaturesToOwn entry, in list order.
    void UnlockNextFeatures();

    void OnLoaded() override;

  protected:
    // The owning steps of Own. False, after an error, when this feature is already being owned further up
    // the cascade: a cycle in the authored lists would otherwise never end.
    bool OwnFeature();

  private:
    bool owning_ = false;
};

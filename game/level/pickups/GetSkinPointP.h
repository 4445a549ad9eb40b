#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "game/level/pickups/GetPointP.h"

class PlayerTrigger;
class ShopDataP;

// Offers a skin, showing its character model; taking it owns the skin and puts it in use. The point is
// hidden while the skin is owned, also when it was bought elsewhere (the shop) and in later launches.
class GetSkinPointP : public GetPointP {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "GetSkinPointP"; }

    // A skin entry (SkinDataP) of a shop catalogue.
    std::shared_ptr<ShopDataP> shopData;
    // For the level designer; the game does not read it.
    engine::Ref<PlayerTrigger> trigger;

    int Price() const override;
    std::string ID() const override;
    std::string Name() const override;
    std::string Description() const override;
    std::string Avatar() const override;
    void Init() override;
    void Get() override;

    // Unlocks the skin; for authored events, nothing in the game calls it.
    void OnPlayerEnter();
    // Listener of LockedFeatureData::OnOwned.
    void OwnSkin(const std::string& id);

  private:
    engine::Subscription owned;
};

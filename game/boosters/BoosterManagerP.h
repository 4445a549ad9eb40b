#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "extension/DelayCaller.h"
#include "extension/Singleton.h"

class BoosterP;
class PlayerP;
class ShopDataP;
class VehicleDataP;

// Starts and ends the boosters on the gameplay manager's player, tells who listens which boosters run,
// and offers gifts for a rewarded video: boosters, skins and vehicles. While the player falls fast it
// offers a flying vehicle now and then, waiting longer after each offer the player passed on.
class BoosterManagerP : public VornExtension::Singleton<BoosterManagerP> {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "BoosterManagerP"; }

    // IDs of the boosters whose effect is running.
    std::set<std::string> usingBoosterIDs;
    // An offer screen is open.
    bool isShowingAds = false;
    // The vehicles the fall-help offer picks from.
    std::vector<std::shared_ptr<VehicleDataP>> flyVehicles;
    // Spaces the fall-help offers, in seconds of game time; open from the start unless authored otherwise.
    VornExtension::DelayCaller fallHelpCaller{30.f};
    // Metres per second: below this vertical speed (negative, downward) the player falls fast.
    float fallVelocityHelp = -20.f;
    // Offers shown since the player last took one.
    int timeShowFly = 0;

    // A booster started (true) or ended (false).
    static engine::StaticEvent<BoosterP&, bool> OnUpdateBoosterState;

    // Block areas the player is inside; offers wait while it is above 0. Back to 0 after every world load.
    int BlockCount() const { return blockCount; }
    void SetBlockCount(int count) { blockCount = count; }
    void ResetBlockCount() { blockCount = 0; }

    // Logs "use_booster" and runs the booster for its TimeUse on the player.
    void UseBooster(const std::shared_ptr<BoosterP>& booster);
    // The next fall-help offer waits the remote delay, plus its increase for each offer shown since the
    // last one taken.
    void ResetShowFlyPopupTime();
    // Opens the gift screen with these values and no buy button; a watched video runs `sucess`.
    void ShowAds(const std::string& id, const std::string& name, const std::string& desc, int price,
                 const std::string& avatar, std::function<void()> sucess);
    // Offers the vehicle: taking it equips it on the player, then runs `sucess`.
    void ShowGetVehicle(const std::shared_ptr<VehicleDataP>& vehicle, std::function<void()> sucess);
    // Offers the booster: taking it uses it.
    void ShowGetBooster(const std::shared_ptr<BoosterP>& booster);
    // Offers the skin: taking it owns it (and puts it in use).
    void ShowGetSkin(const std::shared_ptr<ShopDataP>& skin);
    // Offers the vehicle as the fall help does: once it is taken, the next offer waits the shortest delay.
    void ShowVehicle(const std::shared_ptr<VehicleDataP>& vehicle);
    // Offers a flying vehicle when the player falls fast and the offers' gate is open.
    void CheckFallHelp();

    void Start() override;
    void Update() override;

  private:
    engine::Routine RunBooster(std::shared_ptr<BoosterP> booster, engine::Ref<PlayerP> player);

    int blockCount = 0;
    engine::Subscription worldLoaded;
};

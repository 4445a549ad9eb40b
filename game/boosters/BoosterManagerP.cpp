/*
 * Runs timed boosters on the player and offers vehicles, boosters and skins on a gift screen. The
 * offers share one path: each ShowGet method gives ShowAds a callback that grants the item when
 * the offer's OnGet is called. Update watches for a fast fall and, once fallHelpCaller lets it
 * through, offers a random vehicle from flyVehicles. timeShowFly counts those offers and feeds the
 * delay before the next, until a vehicle is taken. isShowingAds keeps a fall offer from opening
 * while another offer is up.
 */
#include "game/boosters/BoosterManagerP.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/ListExtension.h"
#include "game/boosters/BoosterP.h"
#include "game/data/ShopDataP.h"
#include "game/data/VehicleDataP.h"
#include "game/flow/DataManagerP.h"
#include "game/flow/GameplayManagerP.h"
#include "game/flow/GiftOffer.h"
#include "game/flow/Services.h"
#include "game/flow/WorldLoader.h"
#include "game/player/CharacterGraphicP.h"
#include "game/player/PlayerP.h"

using engine::Log;

// Raised with true after the boost is applied and with false before it is removed, so a listener
// told of the end still finds the player boosted.
engine::StaticEvent<BoosterP&, bool> BoosterManagerP::OnUpdateBoosterState;

namespace {

PlayerP* GameplayPlayer() {
    GameplayManagerP* gameplay = GameplayManagerP::Ins();
    return gameplay ? gameplay->Player() : nullptr;
}

}  // namespace

void BoosterManagerP::UseBooster(const std::shared_ptr<BoosterP>& booster) {
    if (!booster) {
        Log::Error("BoosterManagerP.UseBooster: no booster was given; pass a booster asset");
        return;
    }
    PlayerP* player = GameplayPlayer();
    if (!player) {
        Log::Error(
            fmt::format("BoosterManagerP.UseBooster: there is no player to boost with '{}'; the first "
                        "scene needs a GameplayManagerP with its player",
                        booster->ID));
        return;
    }
    // Logged after both checks, so a call that boosts nobody is not counted as a use.
    Services::LogEvent("use_booster", {{"id", booster->ID}, DataManagerP::ViewParam()});
    StartRoutine(RunBooster(booster, engine::Ref<PlayerP>(player)));
}

// The parameters are taken by value because a coroutine keeps them in its frame across the wait,
// where a reference could dangle. The Ref lets the code after the wait test whether the player is
// still there.
engine::Routine BoosterManagerP::RunBooster(std::shared_ptr<BoosterP> booster, engine::Ref<PlayerP> player) {
    usingBoosterIDs.insert(booster->ID);
    booster->Boost(*player);
    OnUpdateBoosterState.Invoke(*booster, true);
    co_await engine::WaitForSeconds{static_cast<float>(booster->TimeUse)};
    OnUpdateBoosterState.Invoke(*booster, false);
    // The same booster used again meanwhile still runs, but the first to end takes the effect away.
    if (player) booster->RemoveBoost(*player);
    usingBoosterIDs.erase(booster->ID);
}

// The delay grows by one step per offer: with a base of 60 s and an increase of 30 s, a count of 0
// gives 60, 1 gives 90 and 2 gives 120. The remote values are read on each call, so a change takes
// hold at the next reset.
void BoosterManagerP::ResetShowFlyPopupTime() {
    const FlyVehicleDelays delays = Services::RemoteFlyVehicleDelays();
    fallHelpCaller.SetTimeDelay(delays.TimeDelayShowFlyVehicle +
                                delays.TimeDelayShowFlyVehicleIncrease * static_cast<float>(timeShowFly));
    fallHelpCaller.ResetNextTime();
}

void BoosterManagerP::ShowAds(const std::string& id, const std::string& name, const std::string& desc,
                              int price, const std::string& avatar, std::function<void()> sucess) {
    // Raised before the screen opens and lowered by OnClose alone. OnGet does not touch it, so
    // fall offers stay held back until the screen reports that it closed.
    isShowingAds = true;
    GiftOffer offer;
    offer.id = id;
    offer.name = name;
    offer.description = desc;
    offer.price = price;
    offer.avatar = avatar;
    offer.canBuy = false;
    offer.OnGet = std::move(sucess);
    // The callback holds a Ref instead of `this`, because the offer can outlast this manager;
    // closing it then does nothing.
    offer.OnClose = [self = engine::Ref<BoosterManagerP>(this)] {
        if (self) self->isShowingAds = false;
    };
    Services::OpenGiftScreen(std::move(offer));
}

void BoosterManagerP::ShowGetVehicle(const std::shared_ptr<VehicleDataP>& vehicle,
                                     std::function<void()> sucess) {
    if (!vehicle) return;
    ShowAds(vehicle->ID, vehicle->Name, vehicle->Description, vehicle->Price, vehicle->Avatar,
            [vehicle, sucess = std::move(sucess)] {
                // The player is looked up when the offer is taken, not when it is shown, since it
                // may have changed in between. With no player or graphic the vehicle is not set,
                // but `sucess` still runs.
                PlayerP* player = GameplayPlayer();
                if (CharacterGraphicP* graphic = player ? player->Graphic() : nullptr)
                    graphic->SetVehicle(vehicle.get());
                if (sucess) sucess();
            });
}

void BoosterManagerP::ShowGetBooster(const std::shared_ptr<BoosterP>& booster) {
    if (!booster) return;
    ShowAds(booster->ID, booster->Name, booster->Description, booster->Price, booster->Avatar,
            [self = engine::Ref<BoosterManagerP>(this), booster] {
                if (self) self->UseBooster(booster);
            });
}

// The callback shares ownership of the skin, so its data lives as long as the offer. It needs
// neither this manager nor a player.
void BoosterManagerP::ShowGetSkin(const std::shared_ptr<ShopDataP>& skin) {
    if (!skin) return;
    ShowAds(skin->ID, skin->Name, skin->Description, skin->Price, skin->Avatar, [skin] { skin->Own(); });
}

// Taking the vehicle sets the count back to 0, so the next wait has the base length again. Closing
// the offer without taking it keeps the longer wait.
void BoosterManagerP::ShowVehicle(const std::shared_ptr<VehicleDataP>& vehicle) {
    ShowGetVehicle(vehicle, [self = engine::Ref<BoosterManagerP>(this)] {
        if (!self) return;
        self->timeShowFly = 0;
        self->ResetShowFlyPopupTime();
    });
}

void BoosterManagerP::CheckFallHelp() {
    if (blockCount > 0 || isShowingAds) return;
    const PlayerP* player = GameplayPlayer();
    if (!player || !player->IsAlive()) return;
    // Falling gives a negative y: with fallVelocityHelp at -20, a speed of -25 goes on and -15
    // stops here.
    if (!(player->Velocity().y < fallVelocityHelp)) return;
    // With nothing to offer the gate stays as it is, so it still opens on the next fast fall once there is.
    if (flyVehicles.empty()) return;
    // Asked only while falling fast: the wait runs from the previous offer.
    if (!fallHelpCaller.Call()) return;
    // Counted before the reset, so this offer already lengthens the wait for the next one. The
    // offer opens last because its callback, if the vehicle is taken, sets both back.
    ++timeShowFly;
    ResetShowFlyPopupTime();
    ShowVehicle(VornExtension::ListExtension::RandomElement(flyVehicles));
}

void BoosterManagerP::Start() {
    // timeShowFly plays no part yet: the first wait is the remote base delay, which replaces the
    // one set in the component's data.
    fallHelpCaller.SetTimeDelay(Services::RemoteFlyVehicleDelays().TimeDelayShowFlyVehicle);
    worldLoaded = WorldLoader::OnLoadedNewWorld.Add(this, &BoosterManagerP::ResetBlockCount);
    // This only reports the value, which stays in use.
    if (fallVelocityHelp >= 0.f)
        Log::Error(
            fmt::format("BoosterManagerP '{}': fallVelocityHelp is {} m/s, so a player standing still "
                        "counts as falling fast and is offered vehicles; set a negative speed",
                        gameObject().Path(), fallVelocityHelp));
}

void BoosterManagerP::Update() {
    CheckFallHelp();
}

// The counters and the isShowingAds flag are left out because they are state of the running game,
// not settings.
void BoosterManagerP::RegisterType() {
    engine::TypeRegistry::Component<BoosterManagerP>("BoosterManagerP")
        .Field("flyVehicles", &BoosterManagerP::flyVehicles)
        .Field("fallHelpCaller", &BoosterManagerP::fallHelpCaller)
        .Field("fallVelocityHelp", &BoosterManagerP::fallVelocityHelp);
}

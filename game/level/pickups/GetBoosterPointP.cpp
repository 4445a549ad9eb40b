/*
 * Feeds one booster's texts into the offer the base class builds, and passes the booster to the
 * manager when the offer is granted. Hiding hangs on the manager's state event, which Init
 * subscribes to, and not on Get.
 */
#include "game/level/pickups/GetBoosterPointP.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/TypeRegistry.h"
#include "game/boosters/BoosterManagerP.h"
#include "game/boosters/BoosterP.h"

// The empty ID of a point without a booster is what makes OpenGift return before it builds an
// offer.
std::string GetBoosterPointP::ID() const {
    return booster ? booster->ID : "";
}

std::string GetBoosterPointP::Name() const {
    return booster ? booster->Name : "";
}

std::string GetBoosterPointP::Description() const {
    return booster ? booster->Description : "";
}

std::string GetBoosterPointP::Avatar() const {
    return booster ? booster->Avatar : "";
}

void GetBoosterPointP::Init() {
    if (!booster) ReportMissing("booster");
    ResetBooster();
    boosterState = BoosterManagerP::OnUpdateBoosterState.Add(this, &GetBoosterPointP::UpdateState);
}

void GetBoosterPointP::ResetBooster() {
    if (booster && booster->ModelPrefab) engine::Instantiate(*booster->ModelPrefab, &ModelParent());
}

void GetBoosterPointP::Get() {
    BoosterManagerP* boosters = BoosterManagerP::Ins();
    if (!boosters) {
        engine::Log::Error(
            "GetBoosterPointP.Get: there is no BoosterManagerP to start the booster; the first "
            "scene must hold one");
        return;
    }
    // The point stays visible here; it is hidden when UpdateState hears that the booster is
    // running.
    boosters->UseBooster(booster);
}

void GetBoosterPointP::UpdateState(BoosterP& started, bool running) {
    // Boosters are matched by ID, not by address. A stop (running false) is ignored, so the point
    // does not come back when the booster ends.
    if (running && booster && started.HasSameID(*booster)) HideMain();
}

void GetBoosterPointP::RegisterType() {
    engine::TypeRegistry::Component<GetBoosterPointP>("GetBoosterPointP")
        .Base<GetPointP>()
        .Field("booster", &GetBoosterPointP::booster);
}

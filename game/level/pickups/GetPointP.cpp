/*
 * Turns the player's touch into an offer on the gift screen. A trigger entry posts OpenGift, which
 * fills a GiftOffer from the virtual getters, and the offer's callback leads back to the derived
 * class's Get. Derived classes supply the data and decide when to call HideMain.
 */
#include "game/level/pickups/GetPointP.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/resources/TypeRegistry.h"
#include "game/flow/GiftOffer.h"
#include "game/flow/Services.h"

void GetPointP::Start() {
    Init();
}

void GetPointP::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    // A grant may spawn models (a vehicle's): the screen opens after the physics step, not inside its
    // trigger callback.
    engine::Engine::Current().Post([self = engine::Ref<GetPointP>(this)] {
        // The point may be destroyed between the trigger and the posted call, so the reference is
        // tested first.
        if (self) self->OpenGift();
    });
}

void GetPointP::OpenGift() {
    // A point without its data was reported when it started.
    if (ID().empty()) return;
    GiftOffer offer;
    offer.id = ID();
    offer.name = Name();
    offer.description = Description();
    offer.price = Price();
    offer.avatar = Avatar();
    offer.canBuy = false;
    // The offer outlives this call, so its callback holds a Ref instead of a bare this; a grant
    // that comes after the point is gone does nothing.
    offer.OnGet = [self = engine::Ref<GetPointP>(this)] {
        if (self) self->Get();
    };
    Services::OpenGiftScreen(std::move(offer));
}

engine::Transform& GetPointP::ModelParent() const {
    return modelParent ? *modelParent : transform();
}

void GetPointP::HideMain() {
    if (main) main->SetActive(false);
}

void GetPointP::ReportMissing(const char* field) const {
    engine::Log::Error(fmt::format("{} '{}': no {} is set, so the point offers nothing; set {}", TypeName(),
                                   gameObject().Path(), field, field));
}

void GetPointP::RegisterType() {
    engine::TypeRegistry::Component<GetPointP>("GetPointP")
        .Field("main", &GetPointP::main)
        .Field("modelParent", &GetPointP::modelParent);
}

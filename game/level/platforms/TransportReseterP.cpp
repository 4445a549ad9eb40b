/*
 * Calls ResetPosition on the linked transporter when a collider tagged Player enters. The call is
 * virtual, so a ship also returns to its berth; other colliders and an unset link do nothing.
 */
#include "game/level/platforms/TransportReseterP.h"

#include "engine/physics/Collider.h"
#include "engine/resources/TypeRegistry.h"
#include "game/level/platforms/TransporterP.h"

void TransportReseterP::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (TransporterP* target = transporter.Get()) target->ResetPosition();
}

void TransportReseterP::RegisterType() {
    engine::TypeRegistry::Component<TransportReseterP>("TransportReseterP")
        .Field("transporter", &TransportReseterP::transporter);
}

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class TransporterP;

// A trigger volume on the way back to a transporter that puts it back to wait when the player walks in,
// so a lift that has gone up can be taken again.
class TransportReseterP : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "TransportReseterP"; }

    engine::Ref<TransporterP> transporter;

    void OnTriggerEnter(engine::Collider& other) override;
};

#pragma once
#include "engine/core/Component.h"

// A trigger volume on a moving object that carries the player: while inside, the player's transform is a
// child of the zone's, so it rides along; on leaving it goes back under the gameplay manager. Nothing of
// the platform's motion is handed over when the player leaves.
class MovingZoneP : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "MovingZoneP"; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDestroy() override;

  private:
    // Back under the gameplay manager (the scene's top level without one), if this zone still holds it.
    void Release(engine::Transform& rider);
};

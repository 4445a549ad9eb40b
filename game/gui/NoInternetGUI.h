#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

// The no-connection notice: from 5.5 seconds of game time on, it probes the address of the service settings
// ("connectivity.probeUrl") one request at a time and shows `popup` while a probe cannot reach the server
// at all; an answer of any status hides it. Without an address it never probes and never shows. Probing
// waits on game time, so it halts while the game is paused.
class NoInternetGUI : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "NoInternetGUI"; }

    // Game seconds from the start before the first probe.
    static constexpr float kFirstProbeSeconds = 5.5f;

    engine::Ref<engine::GameObject> popup;
    // Game seconds between sending a probe and looking at its result.
    float timeDelay = 1.f;
    // A probe is in flight.
    bool isRequesting = false;

    // Starts a probe when none is in flight and the first-probe time has come.
    void PingInternet();

    void Start() override;
    void Update() override;

  private:
    engine::Routine Probe();
};

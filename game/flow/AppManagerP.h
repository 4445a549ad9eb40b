#pragma once
#include <memory>

#include "extension/Singleton.h"

namespace engine {
class AudioClip;
}

// The launch: shows the loading screen until the first world is in, then starts the music, opens the play
// screens, activates the player and, on the first launch, asks for the first- or third-person view.
class AppManagerP : public VornExtension::Singleton<AppManagerP> {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "AppManagerP"; }

    // The background music started when loading ends, unless the world loaded has its own (WorldMusic).
    std::shared_ptr<engine::AudioClip> bgSound;

    // Opens the view choice once per install (and again after a restart of the game).
    void CheckShowSelectView();
    // Listener of the rating screen: logs "rate_app" with the stars given.
    void OnRate(int star);

    void Start() override;

  private:
    void OnLoadingClosed();
};

#pragma once
#include "engine/core/Component.h"

namespace engine {

// Where the game is heard from, usually on the camera: spatial sounds fade with their distance from it
// and pan by their side of it. One is enough; with none, sounds are heard from the world origin.
class AudioListener : public Component {
  public:
    static void RegisterType();

    ~AudioListener() override;
    const char* TypeName() const override { return "AudioListener"; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    bool listed_ = false;
};

}  // namespace engine

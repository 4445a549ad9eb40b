#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
}

// The bot preview scene's manager: its music, and the view choice with the button that starts the game.
class SelectManager : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "SelectManager"; }

    std::shared_ptr<engine::AudioClip> bgSound;

    void Start() override;
    // Opens the preview's view choice (SelectBotViewGUI).
    void CheckShowSelectView();
};

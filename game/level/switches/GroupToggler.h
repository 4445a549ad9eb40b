#pragma once
#include "engine/core/Ref.h"
#include "game/level/switches/Toggler.h"

namespace engine {
class GameObject;
}

// Swaps two groups of objects at once: `onGroup` shown and `offGroup` hidden when open, the reverse when
// closed. Either group may be left out.
class GroupToggler : public Toggler {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "GroupToggler"; }

    engine::Ref<engine::GameObject> onGroup;
    engine::Ref<engine::GameObject> offGroup;

    void SetState(bool isOpen) override;
    void Open(std::function<void()> finish) override;
    void Close(std::function<void()> finish) override;
};

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// A marker for authors: where a bot may go, drawn as a wire box of Size in the editor. No behaviour.
class BotMovePoint : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "BotMovePoint"; }

    engine::Vector3 Size{1.f, 1.f, 1.f};  // metres
};

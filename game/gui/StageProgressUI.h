#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The parts of a stage-progress bar, for the screens that fill it in; it has no behaviour of its own.
class StageProgressUI : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "StageProgressUI"; }

    engine::Ref<engine::Text> percentText;
    engine::Ref<engine::Image> progressFill;
};

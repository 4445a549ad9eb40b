#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace engine {
class Text;
}

// The play-time clock: the session's play time as "MM:SS" (minutes may pass 59), from the start and on
// every play-time update.
class TimeDisplayP : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "TimeDisplayP"; }

    engine::Ref<engine::Text> timeText;

    void UpdateTime(float seconds);

    void Start() override;

  private:
    engine::Subscription playTimeUpdated;
};

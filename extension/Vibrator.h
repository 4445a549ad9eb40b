#pragma once
#include "sdk/haptics/HapticType.h"

namespace engine {
class Component;
}

namespace VornExtension {

// Short haptic pulses through the haptics library (sdk::Haptics). The soft and medium pulses respect the
// player's vibration setting ("can_vibrate"); Vibrate plays whatever it is asked.
class Vibrator {
  public:
    // A soft-impact pulse when vibration is on (the player's death).
    static void SoftVibrate();
    // A medium-impact pulse when vibration is on (jump scares).
    static void MediumVibrate();
    // A pulse of `type` whatever the setting; `support` is the object the library may run timed work on
    // (ours plays each pattern in one request and needs none).
    static void Vibrate(sdk::HapticType type, engine::Component* support);
};

}  // namespace VornExtension

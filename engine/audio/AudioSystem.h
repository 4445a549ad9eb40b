#pragma once
#include <cstdint>

namespace engine {

class Engine;
class AudioSource;
class AudioListener;
class Transform;

// Runs the sound of an engine. Playback positions move on at the start of every frame by the frame's
// real (unscaled) duration, on the engine's clock, so headless runs keep the same timing as windowed
// ones: clips end, loops wrap and one-shots finish as the frames pass. With a device, the sounds of each
// frame are handed to the device's own thread at the end of the frame and mixed there.
class AudioSystem {
  public:
    // Hooks the sound into `engine`: positions advance at PlatformEvents (order kAdvanceOrder), voices go
    // to the device at EndOfFrame (order kPublishOrder). `openDevice` opens the default output device
    // (windowed runs); when it cannot open, or without it, the sound runs silent with the same timing.
    // Everything is closed and emptied when the engine shuts down.
    static void Install(Engine& engine, bool openDevice);
    static constexpr int kAdvanceOrder = 100;
    static constexpr int kPublishOrder = -100;

    // A real output device is playing.
    static bool HasDevice();

  private:
    friend class AudioSource;
    friend class AudioListener;

    static void Add(AudioSource* source);
    static void Remove(AudioSource* source);
    static void Add(AudioListener* listener);
    static void Remove(AudioListener* listener);
    // The enabled listener's transform; null when there is none.
    static const Transform* ListenerTransform();
    static std::uint64_t NewVoiceId();
    static void AdvanceSources();
    static void PublishVoices();
};

}  // namespace engine

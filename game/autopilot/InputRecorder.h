#pragma once
#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Subscription.h"

namespace engine {
class Button;
}

// Recorded play (`--record FILE`): writes the session's input as an input script, so that playing the file
// back (`--input-script FILE`, headless or not, with the same seed and from the same data) reaches the same
// end. Recorded as the game receives it: the movement stick's value whenever it changes ("move"), look drags
// ("look"), fingers on the Jump, Up and Down buttons ("hold", a press without a finger as "jump"), taps on
// buttons by their screen path ("tap"), every key pressed and let go ("key_down", "key_up"), and the frame
// the session ended ("quit"). Each line is written as it is known, so a session that ends badly leaves its
// file; lines of a hold are written when it ends, with the frame it began (a script is read in frame order).
// A script's lines act before their frame begins, a finger's touches during it, once the frame's game time is
// set: a tap or a look drag given during a frame is written for the next, when its effect on game time (a
// stage clear's Next lets time run) and on the player's view lands in replay as it landed in play.
class InputRecorder : public engine::Component {
  public:
    const char* TypeName() const override { return "InputRecorder"; }

    // Puts the recorder on an object of its own that survives world loads; null (with a logged error) when
    // the file cannot be written.
    static InputRecorder* Install(const std::filesystem::path& file);

    void Awake() override;
    void OnDestroy() override;

  private:
    // After the frame's updates, before its press flags are cleared.
    void AfterUpdates();
    void OnMove(engine::Vector2 input);
    void OnLook(engine::Vector2 delta);
    void OnClicked(const engine::Button& button);
    void EndHold(size_t button, long long frame);
    void Write(long long frame, const std::string& action);
    // The frame a tap or look given now lands in, for a script.
    long long LandingFrame() const;

    std::filesystem::path file_;
    std::ofstream out_;
    int hook_ = 0;
    int frameStartHook_ = 0;
    int frameEndHook_ = 0;
    bool inFrame_ = false;  // between the frame's first platform event and its end
    engine::Vector2 move_{0.f, 0.f};
    // Frame each of the Jump, Up and Down buttons went down under a finger; -1 while it is up.
    std::array<long long, 3> heldSince_{-1, -1, -1};
    engine::Subscription moved_;
    engine::Subscription looked_;
    engine::Subscription clicked_;
};

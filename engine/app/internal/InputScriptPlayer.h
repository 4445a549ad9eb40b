#pragma once
#include <utility>
#include <vector>

#include "engine/app/internal/InputScript.h"

namespace engine {

// Plays an input script into the running game. Called between frames with the number of the frame about
// to run, so what it injects shows in that frame. Keys, state files and quitting are handled here; the
// other actions go to InputScriptActions.
class InputScriptPlayer {
  public:
    explicit InputScriptPlayer(InputScript script) : script_(std::move(script)) {}

    // Applies every action due at or before `frame` that has not run yet.
    void RunDue(long long frame);
    // A `quit` action has run.
    bool QuitRequested() const { return quit_; }

  private:
    void Apply(const InputScriptAction& action);

    InputScript script_;
    size_t next_ = 0;
    bool quit_ = false;
    long long frame_ = 0;
    std::vector<std::pair<long long, KeyCode>> releases_;  // key presses let go at that frame
};

}  // namespace engine

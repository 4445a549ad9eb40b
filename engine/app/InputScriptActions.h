#pragma once
#include <functional>
#include <string_view>

#include "engine/app/InputScriptAction.h"

namespace engine {

// Handlers for the input-script actions that need the game ("move", "look", "jump", "hold", "tap"); the
// layers that own those controls register them. Cleared at engine shutdown.
class InputScriptActions {
  public:
    using Handler = std::function<void(const InputScriptAction&)>;

    // Replaces any earlier handler of the action.
    static void Register(std::string_view action, Handler handler);
    // Runs the action's handler. Without one, warns "<action> not available" once and returns false.
    static bool Dispatch(const InputScriptAction& action);
    // Whether the action is one of those handed to the game.
    static bool IsGameAction(std::string_view action);
};

}  // namespace engine

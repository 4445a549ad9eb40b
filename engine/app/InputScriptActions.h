#pragma once
#include <functional>
#include <string>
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
    // What is wrong with an action's value for this game (a hold naming no button), or empty.
    using ValueCheck = std::function<std::string(const InputScriptAction&)>;
    // Checks every line of the action before the run starts (InputScript::CheckGameValues). Replaces any
    // earlier check of the action.
    static void RegisterCheck(std::string_view action, ValueCheck check);
    // The registered check's verdict on the action's value; empty when it is fine or nothing checks it.
    static std::string CheckValue(const InputScriptAction& action);
    // Runs the action's handler. Without one, warns "<action> not available" once and returns false.
    static bool Dispatch(const InputScriptAction& action);
    // Whether the action is one of those handed to the game.
    static bool IsGameAction(std::string_view action);
};

}  // namespace engine

/*
 * Keeps callbacks in a table keyed by action name, so that a script action can be carried out by
 * whichever layer registered for it. Register and RegisterCheck fill the table; CheckValue and
 * Dispatch look names up in it. Handlers and checks are kept apart, so an action may have one
 * without the other.
 */
#include "engine/app/InputScriptActions.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <set>
#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, 5> kGameActions{"move", "look", "jump", "hold", "tap"};

struct Registry {
    std::map<std::string, InputScriptActions::Handler, std::less<>> handlers;
    std::map<std::string, InputScriptActions::ValueCheck, std::less<>> checks;
    std::set<std::string, std::less<>> warned;
};

Registry& State() {
    static Static<Registry> registry;
    return *registry;
}

}  // namespace

bool InputScriptActions::IsGameAction(std::string_view action) {
    for (std::string_view known : kGameActions)
        if (known == action) return true;
    return false;
}

void InputScriptActions::Register(std::string_view action, Handler handler) {
    ENGINE_ASSERT(
        IsGameAction(action),
        fmt::format("a handler is registered for the input script action '{}'; the game handles only "
                    "move, look, jump, hold and tap",
                    action));
    State().handlers[std::string(action)] = std::move(handler);
}

void InputScriptActions::RegisterCheck(std::string_view action, ValueCheck check) {
    State().checks[std::string(action)] = std::move(check);
}

std::string InputScriptActions::CheckValue(const InputScriptAction& action) {
    const Registry& registry = State();
    const auto it = registry.checks.find(action.name);
    // An empty std::function throws when called, so an empty check counts as no check.
    return it != registry.checks.end() && it->second ? it->second(action) : std::string();
}

bool InputScriptActions::Dispatch(const InputScriptAction& action) {
    Registry& registry = State();
    const auto it = registry.handlers.find(action.name);
    if (it == registry.handlers.end() || !it->second) {
        // insert reports true only when the name is new: fifty "jump" lines without a handler give
        // one warning and fifty false results.
        if (registry.warned.insert(action.name).second)
            Log::Warning(fmt::format("{} not available", action.name));
        return false;
    }
    // Copied: a handler may register another one for its own action.
    const Handler handler = it->second;
    // Runs last, since the handler may change the registry that the iterator points into.
    handler(action);
    return true;
}

}  // namespace engine

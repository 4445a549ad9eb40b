/*
 * Swaps the previewed bot model when a number key goes down. Update turns the key into a list
 * index, and ActionClickButton looks up the template, recycles the model on show and spawns the
 * new one from the pool. The reference to the spawned model is what lets the next swap, or
 * OnDestroy, give it back.
 */
#include "game/bots/preview/ToolSelectBot.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/PoolObjects.h"
#include "extension/RecylableObject.h"
#include "game/data/BotData.h"
#include "game/flow/DataManagerP.h"

namespace {

// Shared by the key handler and the content check, so both accept the same entries. Null means an
// index outside the list, an empty entry or a template without a RecylableObject.
VornExtension::RecylableObject* Template(const BotData& data, int index) {
    if (index < 0 || static_cast<size_t>(index) >= data.Bots.size()) return nullptr;
    const engine::GameObject* bot = data.Bots[static_cast<size_t>(index)].Get();
    return bot ? bot->GetComponent<VornExtension::RecylableObject>() : nullptr;
}

}  // namespace

void ToolSelectBot::Update() {
    // Key 0 maps to Alpha1 and Bots[0], key 8 to the 9 key and Bots[8]. If two keys go down in one
    // frame both are handled in order, and the higher one stays on show.
    for (int key = 0; key < KeyCount; ++key)
        if (engine::Input::GetKeyDown(
                static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha1) + key)))
            ActionClickButton(key);
}

void ToolSelectBot::OnDestroy() {
    if (VornExtension::RecylableObject* shown = RecylableObject.Get()) shown->Recyle();
}

void ToolSelectBot::ActionClickButton(int numberBot) {
    VornExtension::RecylableObject* source = BotData ? Template(*BotData, numberBot) : nullptr;
    // Tested before anything is recycled, so a bad number cannot empty the stage.
    if (!source) {
        engine::Log::Warning(
            fmt::format("ToolSelectBot '{}': there is no recyclable bot {} in the list of {}; "
                        "add its template to the BotData's Bots",
                        gameObject().Path(), numberBot, BotData ? BotData->Bots.size() : 0));
        return;
    }
    // The old model goes back first, so two never stand at the spawn point together.
    if (VornExtension::RecylableObject* shown = RecylableObject.Get()) shown->Recyle();
    DataManagerP* data = DataManagerP::Ins();
    engine::Transform* spawnPoint = data ? data->posSpawn.Get() : nullptr;
    RecylableObject = engine::Ref<VornExtension::RecylableObject>(
        VornExtension::PoolObjects::Ins()->Spawn(*source, spawnPoint));
}

std::vector<engine::FieldProblem> ToolSelectBot::ContentProblems() const {
    std::vector<engine::FieldProblem> problems;
    if (!BotData) {
        // Returns early because the loop below reads the list.
        problems.push_back({"BotData", "no bot list is set, so no key shows a bot; set a BotData asset"});
        return problems;
    }
    // Entries are checked by index but reported with their key as well: index 2 is key 3.
    for (size_t i = 0; i < BotData->Bots.size(); ++i)
        if (!Template(*BotData, static_cast<int>(i)))
            problems.push_back(
                {"BotData", fmt::format("bot {} of the list is missing or has no RecylableObject "
                                        "(or a kind of it); the key {} would show nothing",
                                        i, i + 1)});
    return problems;
}

void ToolSelectBot::RegisterType() {
    engine::TypeRegistry::Component<ToolSelectBot>("ToolSelectBot")
        .Field("BotData", &ToolSelectBot::BotData)
        .Field("RecylableObject", &ToolSelectBot::RecylableObject);
}

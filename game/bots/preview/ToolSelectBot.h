#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BotData;
namespace VornExtension {
class RecylableObject;
}

// The bot preview's model switcher: the number keys 1 to 9 show the bot models of BotData in list order,
// one at a time, at the data manager's spawn point.
class ToolSelectBot : public engine::Component {
  public:
    static void RegisterType();

    // Number keys read: 1 shows Bots[0], 9 shows Bots[8].
    static constexpr int KeyCount = 9;

    const char* TypeName() const override { return "ToolSelectBot"; }

    // The bot templates, each a recyclable object.
    std::shared_ptr<::BotData> BotData;
    // The model on show; none before the first key.
    engine::Ref<VornExtension::RecylableObject> RecylableObject;

    void Update() override;
    // The model stands under the data manager, which outlives the preview: it goes back to its pool with
    // the tool, so the game started from the preview does not find it standing in its first room.
    void OnDestroy() override;
    // Returns the model on show to its pool and shows Bots[numberBot]; a number outside the list (or a
    // template that is not recyclable) is reported and leaves the model on show.
    void ActionClickButton(int numberBot);

    std::vector<engine::FieldProblem> ContentProblems() const override;
};

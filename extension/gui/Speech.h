#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace VornExtension::GUI {

// A speech bubble that types a conversation out line by line: a tap completes the line being typed, or
// goes on to the next; a complete line also gives way to the next by itself after maxTimeWait seconds of
// the game clock (so it waits while the game is paused). Hidden after the last line.
class Speech : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "Speech"; }

    // The bubble; a tap advances.
    engine::Ref<engine::Button> mainButton;
    engine::Ref<engine::Text> speechText;
    // Seconds per character of typing.
    float timeDoText = 0.03f;
    // Seconds a complete line stays before the next one comes by itself.
    float maxTimeWait = 1.f;
    std::vector<std::string> conversationContents;
    // The line being shown.
    int conversationIndex = -1;
    std::function<void()> onFinishConversation;
    engine::Tween textingTween;
    // A line is being typed.
    bool isTexting = false;
    // Game-clock seconds at which the current line became complete.
    float timeFinish = 0.f;
    // Authored; not read.
    bool isTutoring = false;

    // Shows the bubble and types the first line; "_" in a line breaks it.
    void StartConversation(std::vector<std::string> contents, std::function<void()> finish);
    void OnClick();
    void NextSpeech();
    // Runs the finish and hides the bubble.
    void FinishConversation();

    void Start() override;
    void Update() override;

  private:
    void CompleteLine();

    engine::Subscription click_;
    // The line being typed, line breaks in.
    std::string line_;
};

}  // namespace VornExtension::GUI

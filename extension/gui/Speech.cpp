/*
 * Plays a list of lines one at a time, typing each out with a tween. NextSpeech is the single way
 * forward: a click or the wait in Update calls it once a line is fully shown, and it ends the
 * conversation after the last line. isTexting separates the two phases, and timeFinish marks when
 * the waiting began.
 */
#include "extension/gui/Speech.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace VornExtension::GUI {

void Speech::Start() {
    if (mainButton) click_ = mainButton->onClick.Add(this, &Speech::OnClick);
}

void Speech::StartConversation(std::vector<std::string> contents, std::function<void()> finish) {
    conversationContents = std::move(contents);
    onFinishConversation = std::move(finish);
    conversationIndex = -1;
    gameObject().SetActive(true);
    NextSpeech();
}

void Speech::NextSpeech() {
    ++conversationIndex;
    if (conversationIndex >= static_cast<int>(conversationContents.size())) {
        FinishConversation();
        return;
    }
    line_ = conversationContents[static_cast<size_t>(conversationIndex)];
    // An underscore in the content stands for a line break, so it can't be shown as itself.
    for (char& c : line_)
        if (c == '_') c = '\n';
    // Stops the previous line's tween before the label is cleared, or both could write to it.
    textingTween.Kill();
    if (speechText) speechText->text.clear();
    isTexting = true;
    engine::Ref<engine::Text> label = speechText;
    // Duration grows with length: at a timeDoText of 0.05, a line of 20 plain letters takes 1
    // second.
    textingTween = engine::Tweens::Text(
                       [label](const std::string& typed) {
                           if (label) label->text = typed;
                       },
                       line_, timeDoText * static_cast<float>(line_.size()), true)
                       .SetEase(engine::Ease::Linear)
                       .SetTarget(this)
                       .OnComplete([this] {
                           isTexting = false;
                           timeFinish = engine::Time::GameTime();
                       });
}

void Speech::OnClick() {
    // The first click during typing only reveals the whole line; the next one moves on.
    if (isTexting) {
        CompleteLine();
        return;
    }
    NextSpeech();
}

void Speech::CompleteLine() {
    textingTween.Kill();
    if (speechText) speechText->text = line_;
    // Sets the same state as the tween's own completion, so the wait in Update starts from the
    // click.
    isTexting = false;
    timeFinish = engine::Time::GameTime();
}

void Speech::Update() {
    // A line completed at 10 with a maxTimeWait of 3 gives way on the first update past 13.
    if (!isTexting && engine::Time::GameTime() > timeFinish + maxTimeWait) NextSpeech();
}

void Speech::FinishConversation() {
    textingTween.Kill();
    isTexting = false;
    // Moved out and cleared before the call, so the callback runs at most once per conversation.
    std::function<void()> finish = std::move(onFinishConversation);
    onFinishConversation = nullptr;
    if (finish) finish();
    gameObject().SetActive(false);
}

void Speech::RegisterType() {
    engine::TypeRegistry::Component<Speech>("Speech")
        .Field("mainButton", &Speech::mainButton)
        .Field("speechText", &Speech::speechText)
        .Field("timeDoText", &Speech::timeDoText)
        .Field("maxTimeWait", &Speech::maxTimeWait)
        .Field("conversationContents", &Speech::conversationContents)
        .Field("isTutoring", &Speech::isTutoring);
}

}  // namespace VornExtension::GUI

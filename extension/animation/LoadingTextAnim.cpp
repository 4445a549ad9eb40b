/*
 * Runs a routine that writes the prefix and adds one more parttern at each step, then begins
 * again; Stop leaves the text as it stands.
 */
#include "extension/animation/LoadingTextAnim.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace VornExtension::Animation {

void LoadingTextAnim::Awake() {
    mainText = engine::Ref<engine::Text>(gameObject().GetComponent<engine::Text>());
}

void LoadingTextAnim::Play() {
    Stop();
    routine_ = StartRoutine(Count());
}

void LoadingTextAnim::Stop() {
    StopRoutine(routine_);
}

engine::Routine LoadingTextAnim::Count() {
    while (true) {
        std::string text = prefix;
        // The bound is inclusive because step 0 shows the bare prefix: "Loading" with parttern "."
        // and loop 3 goes through four texts, from no dots to three.
        for (int i = 0; i <= loop; ++i) {
            if (i > 0) text += parttern;
            if (mainText) mainText->text = text;
            co_await engine::WaitForSecondsRealtime{time};
        }
    }
}

void LoadingTextAnim::RegisterType() {
    engine::TypeRegistry::Component<LoadingTextAnim>("LoadingTextAnim")
        .Base<LoopingAnim>()
        .Field("prefix", &LoadingTextAnim::prefix)
        .Field("parttern", &LoadingTextAnim::parttern)
        .Field("loop", &LoadingTextAnim::loop)
        .Field("time", &LoadingTextAnim::time);
}

}  // namespace VornExtension::Animation

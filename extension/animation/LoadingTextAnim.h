#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "extension/animation/LoopingAnim.h"

namespace engine {
class Text;
}

namespace VornExtension::Animation {

// A label that counts dots after its prefix ("Loading", "Loading.", … "Loading...") on real time, so it
// goes on while the game is paused.
class LoadingTextAnim : public LoopingAnim {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "LoadingTextAnim"; }

    // Found on the object when created.
    engine::Ref<engine::Text> mainText;
    std::string prefix = "Loading";
    // What is repeated after the prefix.
    std::string parttern = ".";
    // Most repeats shown.
    int loop = 3;
    // Seconds (real time) of each step.
    float time = 0.5f;

    void Awake() override;
    void Play() override;
    // The label keeps its last text.
    void Stop() override;

  private:
    engine::Routine Count();

    engine::RoutineHandle routine_;
};

}  // namespace VornExtension::Animation

#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "game/items/TransformConfigs.h"
#include "game/level/switches/Toggler.h"

namespace engine {
class Transform;
}

// Moves, turns and scales a part between a closed and an open local pose with tweens on the game clock.
class TransformToggler : public Toggler {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "TransformToggler"; }

    // The moving part.
    engine::Ref<engine::Transform> main;
    // Seconds of a transition; for the position alone, units per second when setSpeedBase.
    float timeOpen = 0.5f;
    bool setSpeedBase = false;
    // Of the position, rotation and scale tweens alike.
    engine::Ease ease = engine::Ease::Linear;
    TransformConfigs closeConfig;
    TransformConfigs openConfig;

    // The group of this toggler's tweens: "toggle_" and the component's instance id.
    std::string toggleID() const;

    // Puts `main` in the pose at once.
    void SetConfig(const TransformConfigs& config);

    void SetState(bool isOpen) override;
    void Open(std::function<void()> finish) override;
    void Close(std::function<void()> finish) override;

    void OnDestroy() override;

    // What keeps the authored values from playing, each naming the field and what to do.
    std::vector<engine::FieldProblem> ContentProblems() const override;

  private:
    void TweenTo(const TransformConfigs& config, std::function<void()> finish);
};

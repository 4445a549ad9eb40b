#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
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
    // The two drivers of a transition: progress 0 to 1 of the position (speed-based: metres covered),
    // and of the rotation and the scale. Made on first use with this toggler's group and restarted by
    // every transition after, so that opening and closing allocate nothing; made again only when their
    // timing changes (another distance at a speed, another easing).
    struct Drivers {
        engine::Tween position;
        engine::Tween turn;
        // Seconds of the position (metres, speed-based) and of the turn they were made for.
        float positionLength = -1.f;
        float turnSeconds = -1.f;
        engine::Ease ease = engine::Ease::Linear;
        bool speedBased = false;
    };

    void TweenTo(const TransformConfigs& config, std::function<void()> finish);
    void Prepare();
    void ApplyPosition(float progress);
    void ApplyTurn(float progress);
    void Finished();

    Drivers drivers;
    // The transition under way: where it started and where it goes.
    engine::Vector3 fromPosition{0.f};
    engine::Vector3 toPosition{0.f};
    engine::Quaternion fromRotation{1.f, 0.f, 0.f, 0.f};
    // The shortest turn from fromRotation: radians about a fixed axis.
    engine::Vector3 turnAxis{0.f, 1.f, 0.f};
    float turnAngle = 0.f;
    engine::Vector3 fromScale{1.f};
    engine::Vector3 toScale{1.f};
    // Metres of the position's run, for the speed-based driver.
    float travel = 0.f;
    // Called when the position arrives; dropped by a later command.
    std::function<void()> pendingFinish;
};

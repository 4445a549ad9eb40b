/*
 * Loops a hand along the authored waypoints until the joystick moves, then hides the object. Start
 * builds the path and subscribes to the input; the first real deflection ends the loop.
 */
#include "game/gui/MovingTutorial.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tweens.h"
#include "game/player/input/ControlPositionJoyStick.h"

void MovingTutorial::Start() {
    std::vector<engine::Vector3> points;
    // Empty references are skipped, so the path joins the remaining points.
    for (const engine::Ref<engine::Transform>& point : paths)
        if (point) points.push_back(point->LocalPosition());
    if (hand && !points.empty()) {
        hand->SetLocalPosition(points.front());
        pass_ = engine::Tweens::LocalPath(*hand, points, time)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::LoopType::Restart)
                    .SetUpdate(true);
    }
    // Subscribed even when there is no hand or path, so the first move still hides the tutorial.
    moved_ = ControlPositionJoyStick::OnChangeMoveInput.Add(this, &MovingTutorial::OnChangeMovementInput);
}

void MovingTutorial::OnChangeMovementInput(engine::Vector2 input) {
    if (std::abs(input.x) <= 0.01f && std::abs(input.y) <= 0.01f) return;
    // The tween loops without end, so it has to be stopped by hand, here and in OnDestroy.
    pass_.Kill();
    gameObject().SetActive(false);
}

void MovingTutorial::OnDestroy() {
    moved_.Reset();
    pass_.Kill();
}

void MovingTutorial::RegisterType() {
    engine::TypeRegistry::Component<MovingTutorial>("MovingTutorial")
        .Field("time", &MovingTutorial::time)
        .Field("hand", &MovingTutorial::hand)
        .Field("paths", &MovingTutorial::paths);
}

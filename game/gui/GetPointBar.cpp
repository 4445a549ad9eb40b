/*
 * Spawns icons and tweens them to a destination from a coroutine. Get starts Fly, which launches
 * all the icons in one go, waits frame by frame on a counter that each landing lowers, and then
 * runs the finish callback. A landing also recycles its icon and restarts the destination's pulse.
 * The counter belongs to one call of Fly, while the flying member adds up the icons of overlapping
 * calls.
 */
#include "game/gui/GetPointBar.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "extension/PoolObjects.h"
#include "game/gui/JumpIcon.h"

void GetPointBar::Awake() {
    if (iconTemplate) return;
    if (const engine::GameObject* prefab = engine::Resources::LoadPrefab(kIconTemplatePath))
        iconTemplate = engine::Ref<JumpIcon>(const_cast<JumpIcon*>(prefab->GetComponent<JumpIcon>()));
}

void GetPointBar::Get(int quantities, engine::Vector3 position, std::function<void()> stepFinish,
                      std::function<void()> finish) {
    StartRoutine(Fly(quantities, position, std::move(stepFinish), std::move(finish)));
}

engine::Routine GetPointBar::Fly(int quantities, engine::Vector3 position, std::function<void()> stepFinish,
                                 std::function<void()> finish) {
    if (quantities <= 0) {
        // The wait comes first, so finish does not run inside the caller's own call to Get.
        co_await engine::NextFrame{};
        if (finish) finish();
        co_return;
    }
    // Shared by this coroutine and the landing callbacks; with a separate copy in each callback
    // the loop at the end would wait forever.
    auto numWait = std::make_shared<int>(quantities);
    // Canvas units to world units: the canvas scales its children to the screen.
    const float unit = transform().LossyScale().x;
    // Without a destination the icons are 64 by 64 and come back to where they started.
    const engine::Vector2 size = destination ? destination->Rect().Size() : engine::Vector2{64.f, 64.f};
    for (int i = 0; i < quantities; ++i) {
        JumpIcon* flyer =
            iconTemplate ? VornExtension::PoolObjects::Ins()->Spawn(*iconTemplate, &transform()) : nullptr;
        if (!flyer) {
            // An icon that could not be spawned will not land, so it is taken off the count here;
            // otherwise finish would not run.
            --*numWait;
            continue;
        }
        engine::Transform& moved = flyer->transform();
        // A reused icon may still carry a scale left by its last use.
        moved.SetLocalScale(engine::Vector3{1.f});
        moved.SetPosition(position);
        if (auto* rect = flyer->gameObject().GetComponent<engine::RectTransform>()) rect->SetSizeDelta(size);
        flyer->SetIcon(icon, true);

        const engine::Vector3 landing =
            position + engine::Vector3{engine::Random::Range(-jumpRange, jumpRange),
                                       engine::Random::Range(-jumpRange, jumpRange), 0.f} *
                           unit;
        // With the default fields the third icon (i = 2) flies 1 + 0.15 * 2 = 1.3 seconds; a share
        // of 0.5 then gives 0.65 seconds to the arc and 0.65 to the run to the target.
        const float flight = totalTimeRoot + timeIncrease * static_cast<float>(i);
        const float share = engine::Random::Range(0.4f, 0.6f);
        // Read once at launch, so an icon does not follow a destination that moves during the
        // flight.
        const engine::Vector3 target = destination ? destination->transform().Position() : position;
        ++flying;
        // From here to the end of the loop body this name hides the sprite member that SetIcon
        // used above.
        const engine::Ref<JumpIcon> icon(flyer);
        engine::Tweens::Sequence()
            .Append(engine::Tweens::Jump(moved, landing, jumpPower * unit, 1, share * flight))
            .Append(engine::Tweens::Move(moved, target, (1.f - share) * flight).SetEase(engine::Ease::InQuad))
            .SetUpdate(true)
            .SetTarget(this)
            .OnComplete([this, icon, numWait, stepFinish] {
                --flying;
                --*numWait;
                if (stepFinish) stepFinish();
                if (icon) icon->Recyle();
                Pulse();
            });
    }
    // A plain loop: a lambda temporary inside co_await is destroyed twice by GCC 12.
    while (*numWait > 0)
        co_await engine::NextFrame{};
    if (finish) finish();
}

void GetPointBar::Pulse() {
    if (!destination) return;
    engine::Transform& pulsed = destination->transform();
    // Landings can come faster than a pulse lasts. Stopping the old one and going back to scale 1
    // keeps the two from fighting over the scale. The new pulse peaks at 1.3 after 0.1 seconds and
    // is back at 1 after 0.3.
    iconSeq.Kill();
    pulsed.SetLocalScale(engine::Vector3{1.f});
    iconSeq = engine::Tweens::Sequence()
                  .Append(engine::Tweens::Scale(pulsed, 1.3f, 0.1f))
                  .Insert(0.1f, engine::Tweens::Scale(pulsed, 1.f, 0.2f))
                  .SetUpdate(true);
}

void GetPointBar::RegisterType() {
    engine::TypeRegistry::Component<GetPointBar>("GetPointBar")
        .Field("destination", &GetPointBar::destination)
        .Field("icon", &GetPointBar::icon)
        .Field("jumpPower", &GetPointBar::jumpPower)
        .Field("jumpRange", &GetPointBar::jumpRange)
        .Field("iconTemplate", &GetPointBar::iconTemplate)
        .Field("timeIncrease", &GetPointBar::timeIncrease)
        .Field("totalTimeRoot", &GetPointBar::totalTimeRoot);
}

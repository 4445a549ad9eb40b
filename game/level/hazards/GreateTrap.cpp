/*
 * Works a trapdoor through a chain of delayed calls instead of an Update: a landing schedules
 * OpenStep, which in turn schedules CloseStep. Each delay carries this object as its id, so a
 * single Kill(this) cancels whatever is pending, on a revive as on destruction. Start and Revive
 * put the leaves in the closed state with SetState, while the two steps use Open and Close.
 */
#include "game/level/hazards/GreateTrap.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "extension/audio/AudioManager.h"
#include "game/level/switches/TransformToggler.h"
#include "game/player/PlayerP.h"

template <class F>
void GreateTrap::ForEachLeaf(F&& act) {
    for (const engine::Ref<TransformToggler>& leaf : {greatetrapL, greatetrapR})
        if (TransformToggler* toggler = leaf.Get()) act(*toggler);
}

void GreateTrap::Start() {
    _collider = engine::Ref<engine::Collider>(gameObject().GetComponent<engine::Collider>());
    ForEachLeaf([](TransformToggler& leaf) { leaf.SetState(false); });
    revived = PlayerP::OnRevive.Add(this, &GreateTrap::Revive);
}

void GreateTrap::OnDestroy() {
    // The delayed calls capture this object, so they must not fire after it is gone.
    engine::Tweens::Kill(this);
}

void GreateTrap::OnPlayerLanded(PlayerP&) {
    // Landings are not filtered, so chains can overlap. Reports at 0.0 and 0.1 s give open steps
    // at 0.2 and 0.3 s and close steps at 1.2 and 1.3 s.
    engine::Tweens::DelayedCall(
        OpenDelay, [this] { OpenStep(); }, true)
        .SetId(this);
}

void GreateTrap::OpenStep() {
    // Has to be tested before checkOpen is set below; an overlapping open step then finds it true
    // and stays silent.
    if (!checkOpen && soundDoor) {
        if (auto* audio = VornExtension::Audio::AudioManager::Reach("GreateTrap.Open"))
            audio->PlaySFX(soundDoor);
    }
    if (_collider) _collider->SetEnabled(false);
    checkOpen = true;
    ForEachLeaf([](TransformToggler& leaf) { leaf.Open({}); });
    engine::Tweens::DelayedCall(
        CloseDelay, [this] { CloseStep(); }, true)
        .SetId(this);
}

void GreateTrap::CloseStep() {
    if (_collider) _collider->SetEnabled(true);
    checkOpen = false;
    ForEachLeaf([](TransformToggler& leaf) { leaf.Close({}); });
}

void GreateTrap::Revive() {
    // Steps still pending from before the death would open the door again under a revived player.
    engine::Tweens::Kill(this);
    if (_collider) _collider->SetEnabled(true);
    checkOpen = false;
    ForEachLeaf([](TransformToggler& leaf) { leaf.SetState(false); });
}

void GreateTrap::RegisterType() {
    engine::TypeRegistry::Component<GreateTrap>("GreateTrap")
        .Field("greatetrapL", &GreateTrap::greatetrapL)
        .Field("greatetrapR", &GreateTrap::greatetrapR)
        .Field("soundDoor", &GreateTrap::soundDoor);
}

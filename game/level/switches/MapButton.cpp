/*
 * Turns a press into the opening of a set of togglers and, if asked, closes them again after a
 * wait. BeInteract locks the button and calls TurnOnObjects, which starts a new numbered press and
 * counts the togglers' finishes; the last one leads to FinishTurnOn, which schedules the close.
 * Init applies a state directly without counting, and a revival can cut a press short. The press
 * number guards late finishes, while the button's own address identifies the pending close.
 */
#include "game/level/switches/MapButton.h"

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/data/InteractData.h"
#include "game/level/switches/Toggler.h"
#include "game/player/PlayerP.h"

int MapButton::TotalToggle() const {
    return static_cast<int>(outsideToggles.size() + insideToggles.size());
}

std::vector<Toggler*> MapButton::AllToggles() const {
    std::vector<Toggler*> all;
    all.reserve(outsideToggles.size() + insideToggles.size());
    for (const auto* list : {&outsideToggles, &insideToggles})
        for (const engine::Ref<Toggler>& toggler : *list)
            if (toggler) all.push_back(toggler.Get());
    return all;
}

void MapButton::SetState(bool isOn) {
    // On means pressed, so a button that is on cannot be interacted with.
    SetInteractable(!isOn);
}

void MapButton::SetObjectState(bool isOpen) {
    for (Toggler* toggler : AllToggles())
        toggler->SetState(isOpen);
}

void MapButton::Init(bool startState) {
    // Replacing the subscription keeps one, however often the button is put back in its saved state.
    reviveSubscription_ = PlayerP::OnRevive.Add(this, &MapButton::OnPlayerRevive);
    SetState(startState);
    SetObjectState(startState);
}

void MapButton::BeInteract(PlayerP& /*player*/) {
    // Locked before anything opens, so a second press cannot start meanwhile. It stays locked
    // until the timed close, a revival that closes, or a state set to off.
    SetInteractable(false);
    TurnOnObjects();
}

void MapButton::TurnOnObjects() {
    ForgetPress();
    // Each callback keeps this number by value. If press 3 is still opening when a revival raises
    // the number to 4, its late finish carries 3 and is dropped.
    const int press = pressNumber_;
    const std::vector<Toggler*> togglers = AllToggles();
    // Only the togglers told to open are awaited: an empty entry (reported with the content) must not keep
    // the button open for ever. Without any toggler nothing finishes, so nothing closes.
    openingCount_ = static_cast<int>(togglers.size());
    const engine::Ref<MapButton> self(this);
    // The expected count must be set before this loop, because a toggler may finish inside Open:
    // counting 1 against a count still at 0 would never match, and the close would not be
    // scheduled.
    for (Toggler* toggler : togglers) {
        toggler->Open([self, press] {
            MapButton* button = self.Get();
            if (!button || button->pressNumber_ != press) return;
            // With three togglers the third finish makes 3 equal 3, so the follow-up runs once,
            // whatever the order in which they finish.
            if (++button->openedCount_ == button->openingCount_) button->FinishTurnOn();
        });
    }
}

void MapButton::FinishTurnOn() {
    if (!autoClose) return;
    // The id set below is what lets ForgetPress and OnDestroy find and kill this call while it is
    // pending.
    engine::Tweens::DelayedCall(
        timeWaitClose,
        [this] {
            // The button can be pressed again as soon as the closing begins; nothing waits for the
            // togglers to finish closing.
            SetInteractable(true);
            for (Toggler* toggler : AllToggles())
                toggler->Close(nullptr);
        },
        true)
        .SetTarget(this)
        .SetId(this);
}

void MapButton::OnPlayerRevive() {
    if (!closeWhenPlayerRevive) return;
    // The press is over: its pending close and any late opening are dropped.
    ForgetPress();
    SetObjectState(false);
    SetInteractable(true);
}

void MapButton::ForgetPress() {
    // Raising the number disowns the finishes still to come, which cannot be withdrawn from the
    // togglers; the pending close is a tween and can be killed outright.
    ++pressNumber_;
    openedCount_ = 0;
    openingCount_ = 0;
    engine::Tweens::Kill(this);
}

void MapButton::OnDestroy() {
    // The delayed close captures this directly, unlike the opening callbacks with their Ref, so it
    // must not outlive the button.
    engine::Tweens::Kill(this);
}

std::vector<engine::FieldProblem> MapButton::ContentProblems() const {
    std::vector<engine::FieldProblem> problems;
    if (!mainCollider)
        problems.push_back(
            {"mainCollider", "it is empty: the button cannot be reached or pressed; set its collider"});
    auto checkList = [&](const char* name, const std::vector<engine::Ref<Toggler>>& list) {
        for (size_t i = 0; i < list.size(); ++i)
            if (!list[i])
                problems.push_back({fmt::format("{}/{}", name, i),
                                    "it is empty: the button drives nothing there; point it at a toggler or "
                                    "remove the entry"});
    };
    checkList("outsideToggles", outsideToggles);
    checkList("insideToggles", insideToggles);
    // The wait matters only with autoClose, so it is checked only then; 0 is accepted.
    if (autoClose && timeWaitClose < 0.f)
        problems.push_back(
            {"timeWaitClose", fmt::format("{} is below 0: the parts close as soon as they have "
                                          "opened; give 0 or more",
                                          timeWaitClose)});
    return problems;
}

void MapButton::RegisterType() {
    engine::TypeRegistry::Component<MapButton>("MapButton")
        .Base<InteractableObject>()
        .Field("autoClose", &MapButton::autoClose)
        .Field("timeWaitClose", &MapButton::timeWaitClose)
        .Field("closeWhenPlayerRevive", &MapButton::closeWhenPlayerRevive)
        .Field("objectParent", &MapButton::objectParent)
        .Field("outsideToggles", &MapButton::outsideToggles)
        .Field("insideToggles", &MapButton::insideToggles);
}

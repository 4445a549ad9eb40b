#pragma once
#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Fades, locks or lets touches through a whole branch of the UI. Nested groups multiply their alpha and
// combine their flags (both must allow), unless a group ignores the groups above it.
class CanvasGroup final : public Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "CanvasGroup"; }

    float alpha = 1.f;
    // Buttons, sliders and toggles below respond to the player.
    bool interactable = true;
    // The graphics below can be hit by touches (otherwise touches pass through to what lies beneath).
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // What the groups on `object` and above it allow (enabled groups only).
    struct State {
        float alpha = 1.f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static State Of(const GameObject& object);
    // Folds this group into the state of the groups above it.
    State Apply(const State& above) const;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine

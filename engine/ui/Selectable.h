#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

class Graphic;

// Base of the controls the player works (buttons, sliders, toggles): whether it responds, and how it
// shows its state — normal, highlighted (a pointer over it), pressed (a pointer down on it and over it) or
// disabled — by tinting its target graphic or by scaling it while pressed. It responds only while
// `Interactable()` and every canvas group above allows it.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
  public:
    static void RegisterType();

    enum class Transition { None, ColorTint, Scale };
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

    const char* TypeName() const override { return "Selectable"; }

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // Scale transition: the target's scale while pressed (1 otherwise).
    float pressedScale = 0.9f;
    // The graphic the transition acts on (the graphic on the same object when left empty).
    Ref<Graphic> targetGraphic;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable, and allowed by every canvas group above.
    bool IsInteractable() const;
    // Active, enabled and interactable.
    bool IsResponsive() const { return IsActiveAndEnabled() && IsInteractable(); }
    SelectionState CurrentState() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Follows changes of the canvas groups above.
    void Update() override;

  protected:
    bool isPointerDown_ = false;
    bool isPointerInside_ = false;

  private:
    void ShowState(bool instant);
    Transform* ScaledTransform() const;

    bool interactable_ = true;
    SelectionState shown_ = SelectionState::Normal;
    bool shownOnce_ = false;
    Tween scaleTween_;
};

}  // namespace engine

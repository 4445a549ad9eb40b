#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}
class SkinDataP;

// The player's visible body, a child of the player: it shows the skin in use and turns toward where the
// player goes. For now it holds the skin and the rotations it is given; the model itself comes later.
class CharacterGraphicP : public engine::Component {
  public:
    const char* TypeName() const override { return "CharacterGraphicP"; }

    // Interpolation rate of the turn toward the target rotation, per second.
    float rotationSpeed = 10.f;
    // Where models are placed.
    engine::Ref<engine::Transform> main;

    // Shows the skin's model; null shows none.
    void ChangeModel(SkinDataP* skin);
    // The skin whose model is shown; null for none.
    SkinDataP* Skin() const { return skin; }
    void ToggleView(bool isTps);
    bool IsTps() const { return isTps; }
    // Target and actual rotation at once.
    void SetRotation(const engine::Quaternion& rotation);
    void SetTargetRotation(const engine::Quaternion& rotation);
    const engine::Quaternion& TargetRotation() const { return targetRotation; }

    void Awake() override;
    void OnDestroy() override;

  private:
    SkinDataP* skin = nullptr;
    bool isTps = true;
    engine::Quaternion targetRotation{1.f, 0.f, 0.f, 0.f};
};

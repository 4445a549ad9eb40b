#pragma once
#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderSystem.h"

namespace engine {

class Engine;
class VirtualCamera;

// Drives the object it sits on, the main camera, from the live virtual camera: every frame it writes the
// live camera's position and rotation to its transform and the lens to the render Camera beside it.
// When another virtual camera goes live it blends to it over `defaultBlend` seconds, easing in and out
// (positions and lenses straight, rotations the shortest way); a blend of 0 cuts. With no live virtual
// camera the main camera stays where it is.
//
// The update runs after every LateUpdate, in the Render phase before anything is drawn or turned to face
// the camera (Install), so the camera sees where the game left its targets this frame.
// Blends, damping and noise run on game time unless `ignoreTimeScale`: while a pausing screen has
// stopped the game clock the view holds still, shake included, yet lens changes (the field-of-view
// setting) and moves of the targets still show.
class CameraBrain final : public Component {
  public:
    static void RegisterType();

    static constexpr int kUpdateOrder = RenderSystem::kPrepareOrder - 1000;

    const char* TypeName() const override { return "CameraBrain"; }

    float defaultBlend = 2.f;      // seconds
    bool ignoreTimeScale = false;  // true: real time instead of game time

    // Raised when a virtual camera goes live: (the new one, the one before it or null).
    Event<VirtualCamera*, VirtualCamera*> OnCameraActivated;

    // Adds the camera update of every enabled brain to the engine's Render phase at kUpdateOrder.
    static void Install(Engine& engine);

    // The virtual camera shown (or blended to); null when there is none.
    VirtualCamera* ActiveVirtualCamera() const { return active_.Get(); }
    bool IsBlending() const { return blending_; }
    // The view written at the last update.
    const CameraState& CurrentState() const { return output_; }

    // One camera update; the installed hook calls it every frame. A second call in the same frame lets
    // no time pass.
    void ManualUpdate();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Activate(VirtualCamera* live);
    void Write(const CameraState& state);

    Ref<VirtualCamera> active_;
    Ref<VirtualCamera> blendFrom_;  // the camera blended from while it exists
    CameraState fromState_;         // its last state, or the view a blend was interrupted at
    CameraState output_;
    float blendElapsed_ = 0.f;
    float blendDuration_ = 0.f;
    bool blending_ = false;
    bool hasOutput_ = false;
    long long lastUpdateFrame_ = -1;
};

}  // namespace engine

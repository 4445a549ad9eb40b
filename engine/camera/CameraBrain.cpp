/*
 * Moves the main camera each frame to the view of the live virtual camera, or to a mix of two
 * views during a blend. Enabled brains sit in a shared list that the Render hook walks, calling
 * ManualUpdate on each. An update notices a change of live camera, lets Activate set up a blend or
 * a cut, works out the target view and passes the result to Write. The view written last is kept,
 * as it is where a new blend starts.
 */
#include "engine/camera/CameraBrain.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

namespace {

std::vector<CameraBrain*>& Brains() {
    static Static<std::vector<CameraBrain*>> brains;
    return *brains;
}

// Slow at both ends, half way at half time.
float EaseInOut(float t) {
    // The clamp keeps the curve within 0..1. A quarter of the way in, it gives 0.0625 * 2.5, about
    // 0.16.
    t = std::clamp(t, 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

}  // namespace

void CameraBrain::Install(Engine& engine) {
    engine.AddHook(
        FramePhase::Render,
        [] {
            // By index: an activation callback may enable or disable brains.
            std::vector<CameraBrain*>& brains = Brains();
            for (size_t i = 0; i < brains.size(); ++i)
                brains[i]->ManualUpdate();
        },
        kUpdateOrder);
}

void CameraBrain::Start() {
    if (!gameObject().GetComponent<Camera>())
        Log::Warning(
            fmt::format("CameraBrain on '{}' has no Camera beside it: only the object follows the "
                        "virtual cameras; add a Camera to see through them",
                        gameObject().Path()));
}

void CameraBrain::OnEnable() {
    Brains().push_back(this);
}

void CameraBrain::OnDisable() {
    std::erase(Brains(), this);
}

void CameraBrain::ManualUpdate() {
    const long long frame = Time::FrameCount();
    // A repeated call in one frame passes zero time, so damping and blends do not run twice as
    // fast.
    const float deltaTime =
        lastUpdateFrame_ == frame ? 0.f : (ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    lastUpdateFrame_ = frame;

    VirtualCamera* live = VirtualCamera::Live();
    // The frame of a switch shows the blend at its start.
    const bool switched = live != active_.Get();
    if (switched) Activate(live);
    // The last output is kept, so a camera that goes live later blends from the view left on
    // screen.
    if (!live) {
        blending_ = false;
        return;
    }
    const CameraState& target = live->UpdateCameraState(deltaTime);
    if (blending_) {
        // The outgoing camera goes on being updated, so the blend starts from a moving view; once
        // it is gone, its last state stands in.
        if (VirtualCamera* from = blendFrom_.Get()) fromState_ = from->UpdateCameraState(deltaTime);
        if (!switched) blendElapsed_ += deltaTime;
        // Frame times add up with rounding: a blend within a tenth of a millisecond of its end is over.
        blending_ = blendElapsed_ < blendDuration_ - 1e-4f;
    }
    // The division is sound because `blending_` is still true only when the duration exceeds the
    // elapsed time.
    Write(blending_ ? CameraState::Lerp(fromState_, target, EaseInOut(blendElapsed_ / blendDuration_))
                    : target);
}

void CameraBrain::Activate(VirtualCamera* live) {
    VirtualCamera* previous = active_.Get();
    active_ = live;
    if (!live) return;
    // With nothing shown yet there is no view to blend from, so the first camera cuts in, as does
    // a blend time of zero or less.
    if (!hasOutput_ || !(defaultBlend > 0.f)) {
        blending_ = false;
    } else {
        // A blend cut short starts the next one from the view on screen.
        blendFrom_ = blending_ ? nullptr : previous;
        fromState_ = output_;
        blendElapsed_ = 0.f;
        blendDuration_ = defaultBlend;
        blending_ = true;
    }
    // Listeners run before this frame's Write, so CurrentState still returns the earlier view to
    // them.
    OnCameraActivated.Invoke(live, previous);
}

void CameraBrain::Write(const CameraState& state) {
    output_ = state;
    hasOutput_ = true;
    transform().SetPositionAndRotation(state.position, state.rotation);
    // Looked up on every write, so a Camera added or removed later is taken into account.
    if (auto* camera = gameObject().GetComponent<Camera>()) {
        camera->fieldOfView = state.lens.FieldOfView;
        camera->nearClipPlane = state.lens.NearClipPlane;
        camera->farClipPlane = state.lens.FarClipPlane;
    }
}

void CameraBrain::RegisterType() {
    TypeRegistry::Component<CameraBrain>("CameraBrain")
        .Field("defaultBlend", &CameraBrain::defaultBlend)
        .Field("ignoreTimeScale", &CameraBrain::ignoreTimeScale);
}

}  // namespace engine

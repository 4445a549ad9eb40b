#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// The root of a screen's UI, drawn over the 3D view (a screen-space overlay): its rectangle covers the
// screen, in canvas units of 1 / ScaleFactor() pixels. Canvases draw in ascending `sortingOrder` (equal
// orders in the order they were enabled), so the last drawn is on top and is hit first. A canvas below
// another RectTransform is part of that one's layout and draws with it.
class Canvas final : public Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "Canvas"; }

    int sortingOrder = 0;
    // Pixels per canvas unit when no CanvasScaler sets it.
    float scaleFactor = 1.f;

    // Pixels per canvas unit now (the CanvasScaler's, when the object has one).
    float ScaleFactor() const;
    // No RectTransform above it.
    bool IsRootCanvas() const;
    // Puts a root canvas over the screen at the current scale. Done by the layout pass and by every query
    // of a rectangle below it.
    void Place();

    // Enabled root canvases on active objects in drawing order (bottom first).
    static std::vector<Canvas*> RootCanvases();
    // The same into `out` (cleared first), which keeps its capacity: what every frame's layout uses.
    static void RootCanvases(std::vector<Canvas*>& out);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    long long enableOrder_ = 0;
};

}  // namespace engine

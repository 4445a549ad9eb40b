#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class RectTransform;
class Texture;
class UiPainter;
struct UiMesh;

// Something a canvas draws in its object's rectangle: an image, a text, a raw texture. Graphics draw in
// hierarchy order (parents before children, siblings in order), so the last drawn is on top, and a
// graphic with `raycastTarget` is what touches hit.
class Graphic : public Component {
  public:
    static void RegisterType();

    Color color;
    bool raycastTarget = true;

    // The object's RectTransform (added when missing).
    RectTransform& rectTransform() const;

    // The tint that transitions (button states, toggle marks) lay over `color`; fades on real time.
    Color Tint() const { return tint_; }
    // Fades the tint to `target` over `duration` seconds (at once for 0); without `useAlpha` the tint's
    // alpha stays.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale = true, bool useAlpha = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale = true);
    // `color` times the tint.
    Color DrawnColor() const;

    // The geometry in the rectangle's local units, `DrawnColor()` on every vertex (clears `mesh` first).
    virtual void PopulateMesh(UiMesh& mesh) const = 0;
    // The texture the mesh samples; null for plain colour.
    virtual const Texture* MainTexture() const { return nullptr; }
    // Adds the graphic to a canvas's drawing (texts lay out their runs here).
    virtual void Draw(UiPainter& painter) const;

    void Awake() override;
    void OnDestroy() override;

  private:
    void FadeTintTo(Color target, float duration, bool ignoreTimeScale);

    Color tint_;
    Tween tintTween_;
};

}  // namespace engine

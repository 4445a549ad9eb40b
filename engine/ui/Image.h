#pragma once
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

// A sprite (or plain colour) stretched over its rectangle, whole or filled part way: a horizontal or
// vertical bar cropped at `fillAmount`, or a radial sweep (a clock face) that grows from `fillOrigin`.
class Image : public Graphic {
  public:
    static void RegisterType();

    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    const char* TypeName() const override { return "Image"; }

    std::shared_ptr<Sprite> sprite;
    // Authored as "imageType" (a component's "type" names its class).
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // 0..1 of the image shown when filled.
    float fillAmount = 1.f;
    // Where a fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom,
    // 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    // Radial fills sweep clockwise (as seen on screen) when true.
    bool fillClockwise = true;

    // Resizes the rectangle to the sprite's size in pixels (anchors brought together, as for a fixed size).
    void SetNativeSize();

    void PopulateMesh(UiMesh& mesh) const override;
    const Texture* MainTexture() const override;

  private:
    void AddLinearFill(UiMesh& mesh, Vector2 min, Vector2 max, Color tint) const;
    void AddRadialFill(UiMesh& mesh, Vector2 min, Vector2 max, Color tint) const;
};

}  // namespace engine

#pragma once
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

// A sprite (or plain colour) stretched over its rectangle, whole or filled part way: a horizontal or
// vertical bar cropped at `fillAmount`, or a radial sweep (a clock face) that grows from `fillOrigin`.
// Without a sprite it can be a rounded panel: corners of `cornerRadius`, an outline and a soft drop shadow,
// sliced from small generated textures so a panel costs a few quads. A rounded bar fill stays rounded at
// both ends; a rounded radial fill is a sector of the disc the rectangle holds (a countdown ring's sweep).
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

    // Canvas units; 0 keeps square corners. At least half the shorter side makes a pill or a disc. Used
    // without a sprite only.
    float cornerRadius = 0.f;
    // A border of `outlineColor` inside the rectangle, in canvas units (0: none).
    float outlineWidth = 0.f;
    Color outlineColor{1.f, 1.f, 1.f, 1.f};
    // A blurred copy of the shape drawn under it, moved by `shadowOffset` (canvas units) and spread by
    // `shadowSoftness`; none while `shadowColor` is transparent.
    Color shadowColor{0.f, 0.f, 0.f, 0.f};
    Vector2 shadowOffset{0.f, -6.f};
    float shadowSoftness = 12.f;

    // Rounded corners are drawn (a radius and no sprite).
    bool IsRounded() const;

    // Resizes the rectangle to the sprite's size in pixels (anchors brought together, as for a fixed size).
    void SetNativeSize();

    void PopulateMesh(UiMesh& mesh) const override;
    const Texture* MainTexture() const override;
    // The shadow and the outline, then the image.
    void Draw(UiPainter& painter) const override;

  private:
    float RadiusIn(Vector2 min, Vector2 max) const;
    void AddLinearFill(UiMesh& mesh, Vector2 min, Vector2 max, Color tint) const;
    void AddRadialFill(UiMesh& mesh, Vector2 min, Vector2 max, Color tint) const;
};

}  // namespace engine

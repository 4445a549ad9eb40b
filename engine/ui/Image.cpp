#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/internal/RoundedTextures.h"

namespace engine {

namespace {

// The point of the square [-1, 1]² that the ray from its centre at `degrees` (counter-clockwise from +x)
// leaves it by.
Vector2 SquareBoundary(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.f;
    Vector2 direction{std::cos(radians), std::sin(radians)};
    direction /= std::max(std::fabs(direction.x), std::fabs(direction.y));
    // Whole quarter turns come out a hair off the axes; put them back on.
    for (int i = 0; i < 2; ++i)
        if (std::fabs(direction[i]) < 1e-5f) direction[i] = 0.f;
    return direction;
}

float PositiveModulo(float value, float modulus) {
    const float r = std::fmod(value, modulus);
    return r < 0.f ? r + modulus : r;
}

// Which of the nine slices AddSliced adds.
enum class Slices { All, Rim, Middle };

// A rectangle sliced nine ways from a disc texture: corners of `radius` take the texture's quarters, the
// edges and the middle stretch its centre line and texel.
void AddSliced(UiMesh& mesh, Vector2 min, Vector2 max, float radius, Color color,
               Slices slices = Slices::All) {
    const float xs[4] = {min.x, min.x + radius, max.x - radius, max.x};
    const float ys[4] = {min.y, min.y + radius, max.y - radius, max.y};
    static constexpr float kUv[4] = {0.f, 0.5f, 0.5f, 1.f};
    for (int row = 0; row < 3; ++row) {
        if (ys[row + 1] - ys[row] <= 0.f) continue;
        for (int column = 0; column < 3; ++column) {
            if (xs[column + 1] - xs[column] <= 0.f) continue;
            const bool middle = row == 1 && column == 1;
            if ((slices == Slices::Rim && middle) || (slices == Slices::Middle && !middle)) continue;
            mesh.AddQuad({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {kUv[column], kUv[row]},
                         {kUv[column + 1], kUv[row + 1]}, color);
        }
    }
}

// A nine-sliced rectangle whose middle is left out when `middleHidden` (something opaque lies over it),
// else drawn as plain colour: the disc textures are opaque white at their centre, and a software
// rasteriser fills plain colour for much less than it samples a texture.
void AddRounded(UiPainter& painter, const Texture& texture, Vector2 min, Vector2 max, float radius,
                Color color, bool middleHidden) {
    UiMesh& mesh = painter.Scratch();
    mesh.Clear();
    AddSliced(mesh, min, max, radius, color, Slices::Rim);
    painter.AddMesh(mesh, &texture);
    if (middleHidden) return;
    mesh.Clear();
    AddSliced(mesh, min, max, radius, color, Slices::Middle);
    painter.AddMesh(mesh, nullptr);
}

// The middle slice of a nine-sliced rectangle lies wholly inside the opaque part of a rounded fill
// (`fillMin`..`fillMax` with corners of `fillRadius`): one of the two crossing bars its corners leave
// whole, less a pixel along the fill's outer edges for the texture's soft rim.
bool MiddleHiddenBy(Vector2 min, Vector2 max, float radius, Vector2 fillMin, Vector2 fillMax,
                    float fillRadius) {
    constexpr float kRim = 1.f;
    const Vector2 lo = min + Vector2(radius), hi = max - Vector2(radius);
    if (lo.x >= hi.x || lo.y >= hi.y) return true;  // no middle slice at all
    const auto inside = [&](Vector2 barMin, Vector2 barMax) {
        return lo.x >= barMin.x && lo.y >= barMin.y && hi.x <= barMax.x && hi.y <= barMax.y;
    };
    return inside({fillMin.x + fillRadius, fillMin.y + kRim}, {fillMax.x - fillRadius, fillMax.y - kRim}) ||
           inside({fillMin.x + kRim, fillMin.y + fillRadius}, {fillMax.x - kRim, fillMax.y - fillRadius});
}

Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform& rect = rectTransform();
    rect.SetAnchors(rect.AnchorMin(), rect.AnchorMin());
    rect.SetSizeDelta(sprite->NativeSize());
}

bool Image::IsRounded() const {
    return cornerRadius > 0.f && !sprite;
}

float Image::RadiusIn(Vector2 min, Vector2 max) const {
    // Inside an outline the corners stay concentric with the outer ones.
    const float radius = outlineWidth > 0.f ? cornerRadius - outlineWidth : cornerRadius;
    return std::max(0.f, std::min({radius, (max.x - min.x) * 0.5f, (max.y - min.y) * 0.5f}));
}

const Texture* Image::MainTexture() const {
    if (IsRounded()) return &RoundedCornerTexture();
    return sprite.get();
}

void Image::Draw(UiPainter& painter) const {
    const bool shadow = shadowColor.a > 0.f;
    const bool outline = IsRounded() && outlineWidth > 0.f;
    const UiRect rect = rectTransform().LocalRect();
    // Where the fill lies, and whether nothing shows through it: then it hides the middles of its
    // shadow and outline, which need not be drawn.
    Vector2 fillMin = rect.Min(), fillMax = rect.Max();
    if (outline) {
        const float inset = std::min({outlineWidth, rect.width * 0.5f, rect.height * 0.5f});
        fillMin += Vector2(inset);
        fillMax -= Vector2(inset);
    }
    const float fillRadius = IsRounded() ? RadiusIn(fillMin, fillMax) : 0.f;
    const bool opaque =
        type == Type::Simple && !sprite && DrawnColor().a >= 1.f && painter.CurrentAlpha() >= 1.f;
    if (shadow || outline) {
        const Color tint = Tint();
        const float alpha = DrawnColor().a;
        if (shadow) {
            const Vector2 spread(shadowSoftness);
            const float corner =
                IsRounded() ? std::min({cornerRadius, rect.width * 0.5f, rect.height * 0.5f}) : 0.f;
            const float radius = corner + shadowSoftness;
            Color color = shadowColor;
            color.a *= alpha;
            const Vector2 min = rect.Min() + shadowOffset - spread, max = rect.Max() + shadowOffset + spread;
            AddRounded(painter, SoftShadowTexture(), min, max, radius, color,
                       opaque && MiddleHiddenBy(min, max, radius, fillMin, fillMax, fillRadius));
        }
        if (outline) {
            const float radius = std::min({cornerRadius, rect.width * 0.5f, rect.height * 0.5f});
            AddRounded(
                painter, RoundedCornerTexture(), rect.Min(), rect.Max(), radius, Times(outlineColor, tint),
                opaque && MiddleHiddenBy(rect.Min(), rect.Max(), radius, fillMin, fillMax, fillRadius));
        }
    }
    if (IsRounded() && type == Type::Simple) {
        AddRounded(painter, RoundedCornerTexture(), fillMin, fillMax, fillRadius, DrawnColor(), false);
        return;
    }
    Graphic::Draw(painter);
}

void Image::PopulateMesh(UiMesh& mesh) const {
    mesh.Clear();
    UiRect rect = rectTransform().LocalRect();
    const Color tint = DrawnColor();
    if (IsRounded() && outlineWidth > 0.f) {
        const float inset = std::min({outlineWidth, rect.width * 0.5f, rect.height * 0.5f});
        rect = {rect.x + inset, rect.y + inset, rect.width - inset * 2.f, rect.height - inset * 2.f};
    }
    if (type == Type::Simple) {
        if (IsRounded())
            AddSliced(mesh, rect.Min(), rect.Max(), RadiusIn(rect.Min(), rect.Max()), tint);
        else
            mesh.AddQuad(rect.Min(), rect.Max(), {0.f, 0.f}, {1.f, 1.f}, tint);
        return;
    }
    if (fillAmount <= 0.f) return;
    if (fillMethod == FillMethod::Radial360)
        AddRadialFill(mesh, rect.Min(), rect.Max(), tint);
    else
        AddLinearFill(mesh, rect.Min(), rect.Max(), tint);
}

void Image::AddLinearFill(UiMesh& mesh, Vector2 min, Vector2 max, Color tint) const {
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    const float fill = std::min(fillAmount, 1.f);
    Vector2 uvMin{0.f, 0.f};
    Vector2 uvMax{1.f, 1.f};
    const float length = (max[axis] - min[axis]) * fill;
    if (fillOrigin == 1) {
        min[axis] = max[axis] - length;
        uvMin[axis] = 1.f - fill;
    } else {
        max[axis] = min[axis] + length;
        uvMax[axis] = fill;
    }
    if (IsRounded())
        AddSliced(mesh, min, max, RadiusIn(min, max), tint);
    else
        mesh.AddQuad(min, max, uvMin, uvMax, tint);
}

void Image::AddRadialFill(UiMesh& mesh, Vector2 min, Vector2 max, Color tint) const {
    // Swept in the square [-1, 1]² and stretched onto the rectangle, so the corners sit at the diagonals
    // whatever the rectangle's shape.
    static constexpr float kOriginDegrees[4] = {-90.f, 0.f, 90.f, 180.f};
    const float start = kOriginDegrees[std::clamp(fillOrigin, 0, 3)];
    const float sweep = 360.f * std::min(fillAmount, 1.f);
    const float turn = fillClockwise ? -1.f : 1.f;

    std::vector<float> offsets{0.f};
    for (int corner = 0; corner < 4; ++corner) {
        const float offset = PositiveModulo((45.f + 90.f * static_cast<float>(corner) - start) * turn, 360.f);
        if (offset > 0.f && offset < sweep) offsets.push_back(offset);
    }
    std::sort(offsets.begin(), offsets.end());
    offsets.push_back(sweep);

    const Vector2 center = (min + max) * 0.5f;
    const Vector2 half = (max - min) * 0.5f;
    auto add = [&](Vector2 square) {
        return mesh.AddVertex(center + square * half, (square + Vector2(1.f)) * 0.5f, tint);
    };
    const std::uint32_t hub = add({0.f, 0.f});
    std::uint32_t previous = add(SquareBoundary(start));
    for (size_t i = 1; i < offsets.size(); ++i) {
        const std::uint32_t next = add(SquareBoundary(start + turn * offsets[i]));
        mesh.AddTriangle(hub, previous, next);
        previous = next;
    }
}

void Image::RegisterType() {
    TypeRegistry::Enum<Image::Type>("ImageType",
                                    {{"Simple", Image::Type::Simple}, {"Filled", Image::Type::Filled}});
    TypeRegistry::Enum<Image::FillMethod>("FillMethod", {{"Horizontal", Image::FillMethod::Horizontal},
                                                         {"Vertical", Image::FillMethod::Vertical},
                                                         {"Radial360", Image::FillMethod::Radial360}});
    TypeRegistry::Component<Image>("Image")
        .Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("cornerRadius", &Image::cornerRadius)
        .Field("outlineWidth", &Image::outlineWidth)
        .Field("outlineColor", &Image::outlineColor)
        .Field("shadowColor", &Image::shadowColor)
        .Field("shadowOffset", &Image::shadowOffset)
        .Field("shadowSoftness", &Image::shadowSoftness);
}

}  // namespace engine

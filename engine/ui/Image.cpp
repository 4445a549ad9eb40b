#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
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

// An axis-aligned box of the local plane.
struct Box {
    Vector2 min, max;
};

// Adds the part of the quad `min`..`max` (texture coordinates `uvMin`..`uvMax`, affine across it) that
// lies outside every box of `covers`, as up to four quads for each box it overlaps.
void AddQuadOutside(UiMesh& mesh, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color color,
                    std::span<const Box> covers) {
    if (max.x <= min.x || max.y <= min.y) return;
    if (covers.empty()) {
        mesh.AddQuad(min, max, uvMin, uvMax, color);
        return;
    }
    const Box& cover = covers.front();
    const std::span<const Box> rest = covers.subspan(1);
    if (cover.max.x <= cover.min.x || cover.max.y <= cover.min.y || cover.max.x <= min.x ||
        cover.min.x >= max.x || cover.max.y <= min.y || cover.min.y >= max.y) {
        AddQuadOutside(mesh, min, max, uvMin, uvMax, color, rest);
        return;
    }
    const auto piece = [&](Vector2 lo, Vector2 hi) {
        const auto uvAt = [&](Vector2 p) { return uvMin + (p - min) / (max - min) * (uvMax - uvMin); };
        AddQuadOutside(mesh, lo, hi, uvAt(lo), uvAt(hi), color, rest);
    };
    const float x0 = std::max(min.x, cover.min.x), x1 = std::min(max.x, cover.max.x);
    const float y0 = std::max(min.y, cover.min.y), y1 = std::min(max.y, cover.max.y);
    piece(min, {x0, max.y});       // left of the cover
    piece({x1, min.y}, max);       // right of it
    piece({x0, min.y}, {x1, y0});  // below it
    piece({x0, y1}, {x1, max.y});  // above it
}

// Which of the nine slices AddSliced adds: all of them as they are, or the textured rim (the corners and
// the outer `band` of the edges) and the plain rest (the middle and the edges inside the band), which
// together cover the same ground.
enum class Slices { All, Rim, Plain };

// A rectangle sliced nine ways from a disc texture: corners of `radius` take the texture's quarters, the
// edges and the middle stretch its centre line and texel. Rim and Plain leave out what lies under `covers`.
void AddSliced(UiMesh& mesh, Vector2 min, Vector2 max, float radius, Color color, Slices slices = Slices::All,
               float band = 0.f, std::span<const Box> covers = {}) {
    const float xs[4] = {min.x, min.x + radius, max.x - radius, max.x};
    const float ys[4] = {min.y, min.y + radius, max.y - radius, max.y};
    static constexpr float kUv[4] = {0.f, 0.5f, 0.5f, 1.f};
    // The disc's solid centre: plain pieces carry it, though nothing samples it.
    const Vector2 solid(0.5f);
    for (int row = 0; row < 3; ++row) {
        if (ys[row + 1] - ys[row] <= 0.f) continue;
        for (int column = 0; column < 3; ++column) {
            if (xs[column + 1] - xs[column] <= 0.f) continue;
            const Vector2 lo(xs[column], ys[row]), hi(xs[column + 1], ys[row + 1]);
            const Vector2 uvLo(kUv[column], kUv[row]), uvHi(kUv[column + 1], kUv[row + 1]);
            if (slices == Slices::All) {
                mesh.AddQuad(lo, hi, uvLo, uvHi, color);
                continue;
            }
            const bool middle = row == 1 && column == 1;
            const bool corner = row != 1 && column != 1;
            if (middle) {
                if (slices == Slices::Plain) AddQuadOutside(mesh, lo, hi, solid, solid, color, covers);
                continue;
            }
            if (corner) {
                if (slices == Slices::Rim) AddQuadOutside(mesh, lo, hi, uvLo, uvHi, color, covers);
                continue;
            }
            // An edge: split across its thickness at the band, the outer part on the rectangle's side.
            const int axis = column == 1 ? 1 : 0;
            const bool low = (axis == 0 ? column : row) == 0;
            const float thickness = hi[axis] - lo[axis];
            const float split =
                low ? lo[axis] + std::min(band, thickness) : hi[axis] - std::min(band, thickness);
            Vector2 outerLo = lo, outerHi = hi, innerLo = lo, innerHi = hi;
            (low ? outerHi : outerLo)[axis] = split;
            (low ? innerLo : innerHi)[axis] = split;
            if (slices == Slices::Plain) {
                AddQuadOutside(mesh, innerLo, innerHi, solid, solid, color, covers);
                continue;
            }
            const auto uvAt = [&](Vector2 p) { return uvLo + (p - lo) / (hi - lo) * (uvHi - uvLo); };
            AddQuadOutside(mesh, outerLo, outerHi, uvAt(outerLo), uvAt(outerHi), color, covers);
        }
    }
}

// How far in from the rim the corner disc's edges sample texels that are not all opaque white: two of the
// 32 texels of a radius (only the outermost is not, and bilinear filtering reaches half a texel further).
float CornerBand(float radius) {
    return radius / 16.f;
}

// A nine-sliced rectangle: the rim sampling `texture`, the rest plain colour where the texture is opaque
// white (inside `band` of the edges), which a software rasteriser fills for much less than it samples a
// texture. What lies under `covers` (the opaque part of the body drawn over it) is left out.
void AddRounded(UiPainter& painter, const Texture& texture, Vector2 min, Vector2 max, float radius,
                float band, Color color, std::span<const Box> covers) {
    UiMesh& mesh = painter.Scratch();
    mesh.Clear();
    AddSliced(mesh, min, max, radius, color, Slices::Rim, band, covers);
    painter.AddMesh(mesh, &texture);
    mesh.Clear();
    AddSliced(mesh, min, max, radius, color, Slices::Plain, band, covers);
    painter.AddMesh(mesh, nullptr);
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
    Vector2 fillMin = rect.Min(), fillMax = rect.Max();
    if (outline) {
        const float inset = std::min({outlineWidth, rect.width * 0.5f, rect.height * 0.5f});
        fillMin += Vector2(inset);
        fillMax -= Vector2(inset);
    }
    const float fillRadius = IsRounded() ? RadiusIn(fillMin, fillMax) : 0.f;
    // Where the body is drawn exactly in its own colour (nothing shows through it, and it samples only
    // opaque white texels): the two bars its corners leave whole, less the band along its edges. The
    // shadow and the outline need not be drawn there.
    const bool opaque =
        type == Type::Simple && !sprite && DrawnColor().a >= 1.f && painter.CurrentAlpha() >= 1.f;
    const float fillBand = CornerBand(fillRadius);
    const Box hidden[2] = {
        {{fillMin.x + fillBand, fillMin.y + fillRadius}, {fillMax.x - fillBand, fillMax.y - fillRadius}},
        {{fillMin.x + fillRadius, fillMin.y + fillBand}, {fillMax.x - fillRadius, fillMax.y - fillBand}}};
    const std::span<const Box> covers = opaque ? std::span<const Box>(hidden) : std::span<const Box>();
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
            // The shadow's falloff runs across its whole rim: all of it is textured.
            AddRounded(painter, SoftShadowTexture(), rect.Min() + shadowOffset - spread,
                       rect.Max() + shadowOffset + spread, radius, radius, color, covers);
        }
        if (outline) {
            const float radius = std::min({cornerRadius, rect.width * 0.5f, rect.height * 0.5f});
            AddRounded(painter, RoundedCornerTexture(), rect.Min(), rect.Max(), radius, CornerBand(radius),
                       Times(outlineColor, tint), covers);
        }
    }
    if (IsRounded() && type == Type::Simple) {
        AddRounded(painter, RoundedCornerTexture(), fillMin, fillMax, fillRadius, fillBand, DrawnColor(), {});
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

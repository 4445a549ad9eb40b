#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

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

}  // namespace

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform& rect = rectTransform();
    rect.SetAnchors(rect.AnchorMin(), rect.AnchorMin());
    rect.SetSizeDelta(sprite->NativeSize());
}

const Texture* Image::MainTexture() const {
    return sprite.get();
}

void Image::PopulateMesh(UiMesh& mesh) const {
    mesh.Clear();
    const UiRect rect = rectTransform().LocalRect();
    const Color tint = DrawnColor();
    if (type == Type::Simple) {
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
        .Field("fillClockwise", &Image::fillClockwise);
}

}  // namespace engine

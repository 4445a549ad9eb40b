#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MaterialColor.h"
#include "engine/resources/DataAsset.h"

namespace engine {

class Texture;

// How a surface looks: a colour (blended by its alpha when that is below 1) times a texture, lit by the
// scene's light, plus an emission that glows regardless of light. A content asset:
//     {"type": "Material", "color": "#FF0000FF", "texture": "Textures/Grid", "textureScale": [4, 4]}
// Colour properties are also reached by name, as shaders name them: "_Color" is `color`,
// "_EmissionColor" is `emission`; other names live in `colors`.
class Material : public DataAsset {
  public:
    static void RegisterType();

    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kEmissionColor = "_EmissionColor";
    // The sky gradient's lower colour; its upper colour is `color`.
    static constexpr std::string_view kHorizonColor = "_HorizonColor";

    Material() = default;
    // A copy is a new material made in play (a renderer's own copy): it has no content path.
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    Color color;
    // The main texture; null draws as white.
    std::shared_ptr<Texture> texture;
    // Texture coordinates are uv × textureScale + textureOffset (texture units).
    Vector2 textureOffset{0.f, 0.f};
    Vector2 textureScale{1.f, 1.f};
    Color emission{0.f, 0.f, 0.f, 1.f};
    // Draws the back faces of triangles too.
    bool doubleSided = false;
    std::vector<MaterialColor> colors;

    bool HasColor(std::string_view name) const;
    // The named colour; an unknown name reads as transparent black, with a warning once per name.
    Color GetColor(std::string_view name) const;
    // Sets the named colour, adding the property when the material has none of that name.
    void SetColor(std::string_view name, const Color& value);
    // Drawn blended, after the opaque surfaces, when its colour is not fully opaque.
    bool IsTransparent() const { return color.a < 1.f; }

    // For messages: the content path, the path of the material it copies, or "(made in play)".
    std::string DisplayName() const;

  private:
    std::string copyOf_;
    mutable std::vector<std::string> warnedNames_;
};

}  // namespace engine

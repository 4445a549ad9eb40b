#pragma once
#include <string_view>

namespace engine {
class Material;
class Renderer;
}  // namespace engine

// Colour helpers over materials, for objects that fade in and out.
class RenderUltilities {
  public:
    // Writes `alpha` into the colour property `colorName` of the renderer's own material (copied from the
    // shared one on first use, so other objects of the same material keep theirs), keeping its red, green
    // and blue.
    static void SetAlpha(engine::Renderer& renderer, std::string_view colorName, float alpha);
    // The same on one material.
    static void SetAlpha(engine::Material& mat, std::string_view colorName, float alpha);
};

/*
 * Changes the alpha of a named material colour by reading it, replacing one component and writing
 * it back; the renderer overload forwards to the material one.
 */
#include "game/level/hazards/RenderUltilities.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

void RenderUltilities::SetAlpha(engine::Renderer& renderer, std::string_view colorName, float alpha) {
    // A renderer draws with one material.
    SetAlpha(*renderer.GetMaterial(), colorName, alpha);
}

void RenderUltilities::SetAlpha(engine::Material& mat, std::string_view colorName, float alpha) {
    engine::Color color = mat.GetColor(colorName);
    color.a = alpha;
    // Only the local copy was changed until this call.
    mat.SetColor(colorName, color);
}

/*
 * Holds a material's colours and resolves them by name. The two built-in names lead to their own
 * fields and other names to a search of `colors`, in reading and writing alike. Messages name the
 * material by its content path, or by the path it was first copied from.
 */
#include "engine/render/Material.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

// The base is default-constructed, so the copy takes no content path. A copy of a copy still
// remembers the original path, because a source without a path passes on its own copyOf_.
// warnedNames_ starts empty, so a copy warns afresh.
Material::Material(const Material& other)
    : DataAsset(),
      color(other.color),
      texture(other.texture),
      textureOffset(other.textureOffset),
      textureScale(other.textureScale),
      emission(other.emission),
      doubleSided(other.doubleSided),
      colors(other.colors),
      copyOf_(other.Path().empty() ? other.copyOf_ : other.Path()) {}

bool Material::HasColor(std::string_view name) const {
    return name == kColor || name == kEmissionColor ||
           std::any_of(colors.begin(), colors.end(), [&](const MaterialColor& c) { return c.name == name; });
}

Color Material::GetColor(std::string_view name) const {
    if (name == kColor) return color;
    if (name == kEmissionColor) return emission;
    for (const MaterialColor& c : colors)
        if (c.name == name) return c.value;
    // Remembering the name keeps code that reads it every frame from flooding the log. The list is
    // mutable because reading a colour is const.
    if (std::find(warnedNames_.begin(), warnedNames_.end(), name) == warnedNames_.end()) {
        warnedNames_.emplace_back(name);
        std::string known = fmt::format("{}, {}", kColor, kEmissionColor);
        for (const MaterialColor& c : colors)
            known += ", " + c.name;
        Log::Warning(
            fmt::format("Material {} has no colour property \"{}\" (it has {}); reading it as "
                        "transparent black. Add it to the material's \"colors\" or use one of those",
                        DisplayName(), name, known));
    }
    return Color(0.f, 0.f, 0.f, 0.f);
}

void Material::SetColor(std::string_view name, const Color& value) {
    if (name == kColor) {
        color = value;
        return;
    }
    if (name == kEmissionColor) {
        emission = value;
        return;
    }
    // The first entry of that name is changed, the same one GetColor() would find if the list held
    // duplicates.
    for (MaterialColor& c : colors) {
        if (c.name == name) {
            c.value = value;
            return;
        }
    }
    colors.push_back(MaterialColor{std::string(name), value});
}

std::string Material::DisplayName() const {
    if (!Path().empty()) return fmt::format("'{}'", Path());
    if (!copyOf_.empty()) return fmt::format("'{}' (a renderer's own copy)", copyOf_);
    return "(made in play)";
}

void Material::RegisterType() {
    TypeRegistry::Asset<Material>("Material")
        .Field("color", &Material::color)
        .Field("texture", &Material::texture)
        .Field("textureOffset", &Material::textureOffset)
        .Field("textureScale", &Material::textureScale)
        .Field("emission", &Material::emission)
        .Field("doubleSided", &Material::doubleSided)
        .Field("colors", &Material::colors);
}

}  // namespace engine

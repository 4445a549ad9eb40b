/*
 * Exercises materials from three sides: colours looked up by shader name, the private copy a
 * renderer makes of a shared material, and loading from JSON together with a texture. Some shader
 * names are a second route to a plain field, so a write through the name shows up in the field.
 * The captured log is part of the evidence, both for a warning that must appear once and for
 * errors that must not appear.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "tests/engine/render/PngBytes.h"
#include "tests/engine/render/RenderFixture.h"

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::Resources;

namespace {

using MaterialTest = RenderFixture;

TEST_F(MaterialTest, ColoursAreReachedByTheirShaderNames) {
    Material material;
    material.SetColor("_Color", {1.f, 0.f, 0.f, 1.f});
    material.SetColor("_EmissionColor", {0.f, 0.5f, 0.f, 1.f});
    material.SetColor("_HorizonColor", {0.f, 0.f, 1.f, 1.f});
    EXPECT_EQ(material.color, Color(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(material.emission, Color(0.f, 0.5f, 0.f, 1.f));
    EXPECT_EQ(material.GetColor("_HorizonColor"), Color(0.f, 0.f, 1.f, 1.f));
    EXPECT_TRUE(material.HasColor("_HorizonColor"));
    EXPECT_FALSE(material.IsTransparent());

    // Fading the alpha, as a breaking glass pane does, makes it blend.
    Color faded = material.GetColor("_Color");
    faded.a = 0.5f;
    material.SetColor("_Color", faded);
    EXPECT_TRUE(material.IsTransparent());

    // A name that was never set reads as zero in all four channels, alpha included, and logs a
    // warning. The second read further down must leave the log at one line, so code that asks
    // every frame does not flood it.
    EXPECT_EQ(material.GetColor("_TintColor"), Color(0.f, 0.f, 0.f, 0.f));
    EXPECT_FALSE(material.HasColor("_TintColor"));
    ASSERT_EQ(log.Lines().size(), 1u) << "warned once per name";
    material.GetColor("_TintColor");
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines().front().find("_TintColor"), std::string::npos);
}

TEST_F(MaterialTest, ARendererChangesItsOwnCopyAndLeavesTheSharedMaterialAlone) {
    auto shared = std::make_shared<Material>();
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    auto* first = a->AddComponent<MeshRenderer>();
    auto* second = b->AddComponent<MeshRenderer>();
    first->material = shared;
    second->material = shared;

    // The first call gives this renderer its own copy, and DrawnMaterial prefers that copy from
    // then on. The second renderer never asked for one, so it still draws the shared object, whose
    // alpha has to stay 1.
    Material* own = first->GetMaterial();
    own->color.a = 0.f;
    EXPECT_EQ(first->GetMaterial(), own) << "the same copy on later calls";
    EXPECT_EQ(first->DrawnMaterial(), own);
    EXPECT_EQ(second->DrawnMaterial(), shared.get());
    EXPECT_EQ(shared->color.a, 1.f);

    // A new shared material replaces the copy.
    auto other = std::make_shared<Material>();
    first->material = other;
    EXPECT_EQ(first->DrawnMaterial(), other.get());
}

TEST_F(MaterialTest, AMaterialAssetLoadsWithItsTexture) {
    WriteContent("Textures/Grid.png", std::string(reinterpret_cast<const char*>(render_test::kPng2x2),
                                                  sizeof(render_test::kPng2x2)));
    WriteContent("Materials/Red.json",
                 R"({"type": "Material", "color": "#FF000080", "texture": "Textures/Grid",
        "textureOffset": [0.5, 0], "textureScale": [4, 4],
        "colors": [{"name": "_HorizonColor", "value": "#0000FF"}]})");
    const auto material = Resources::LoadAsset<Material>("Materials/Red");
    ASSERT_NE(material, nullptr) << (log.Errors().empty() ? "" : log.Errors().front());
    // The last hex pair is the alpha: 80 is 128, and 128/255 is about 0.502, below 1, so the
    // material counts as transparent. A six-digit colour, as _HorizonColor has below, gets alpha
    // 1.
    EXPECT_EQ(material->color, Color(1.f, 0.f, 0.f, 128.f / 255.f));
    EXPECT_TRUE(material->IsTransparent());
    EXPECT_EQ(material->textureOffset, engine::Vector2(0.5f, 0.f));
    EXPECT_EQ(material->textureScale, engine::Vector2(4.f, 4.f));
    EXPECT_EQ(material->GetColor("_HorizonColor"), Color(0.f, 0.f, 1.f, 1.f));
    ASSERT_NE(material->texture, nullptr);
    EXPECT_EQ(material->texture, Resources::LoadAsset<engine::Sprite>("Textures/Grid"))
        << "one texture per path";
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace

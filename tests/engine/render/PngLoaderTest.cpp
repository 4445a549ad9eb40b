/*
 * Loads PNG files through the asset system and checks the decoded size and pixels, the abort on a
 * texel outside the picture, and the errors logged for bytes that are not a PNG. Each test writes
 * the files it needs first, because the fixture starts every test with an empty content folder.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "tests/engine/render/PngBytes.h"
#include "tests/engine/render/RenderFixture.h"

using engine::Color;
using engine::Resources;
using engine::Sprite;

namespace {

using PngLoaderTest = RenderFixture;

TEST_F(PngLoaderTest, APngLoadsAsASpriteWithRowsFromTheBottomUp) {
    WriteContent("Sprites/Corners.png", std::string(reinterpret_cast<const char*>(render_test::kPng2x2),
                                                    sizeof(render_test::kPng2x2)));
    const auto sprite = Resources::LoadAsset<Sprite>("Sprites/Corners");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Width(), 2);
    EXPECT_EQ(sprite->Height(), 2);
    EXPECT_EQ(sprite->NativeSize(), engine::Vector2(2.f, 2.f));
    // A PNG stores its top row first, while y counts up from the bottom here, so y = 1 is the
    // first stored row. Without the flip the red and blue texels would change places.
    EXPECT_EQ(sprite->GetPixel(0, 1), Color(1.f, 0.f, 0.f, 1.f)) << "top left";
    EXPECT_EQ(sprite->GetPixel(1, 1), Color(0.f, 1.f, 0.f, 1.f)) << "top right";
    EXPECT_EQ(sprite->GetPixel(0, 0), Color(0.f, 0.f, 1.f, 1.f)) << "bottom left";
    EXPECT_EQ(sprite->GetPixel(1, 0), Color(1.f, 1.f, 1.f, 128.f / 255.f)) << "bottom right";
}

// Texels are read straight from the pixel bytes: one outside the picture would read past them.
TEST_F(PngLoaderTest, ReadingATexelOutsideTheSpriteAborts) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    WriteContent("Sprites/Corners.png", std::string(reinterpret_cast<const char*>(render_test::kPng2x2),
                                                    sizeof(render_test::kPng2x2)));
    const auto sprite = Resources::LoadAsset<Sprite>("Sprites/Corners");
    ASSERT_NE(sprite, nullptr);
    // Valid coordinates are 0 and 1 on both axes, so 2 is the first column past the right edge and
    // -1 lies just below the bottom row. The parentheses are escaped because the expected message
    // is a regular expression.
    EXPECT_DEATH(sprite->GetPixel(2, 0), "texel \\(2, 0\\) is read outside a 2x2 texture");
    EXPECT_DEATH(sprite->GetPixel(0, -1), "texel \\(0, -1\\) is read outside a 2x2 texture");
}

TEST_F(PngLoaderTest, ABrokenPngIsReportedWithItsFileAndTheReferenceFails) {
    WriteContent("Textures/Broken.png", "not a picture at all");
    WriteContent("Materials/Uses.json", R"({"type": "Material", "texture": "Textures/Broken"})");
    EXPECT_EQ(Resources::LoadAsset<Sprite>("Textures/Broken"), nullptr);
    ASSERT_FALSE(log.Errors().empty());
    EXPECT_TRUE(log.HasError("Textures/Broken.png")) << log.Errors().front();
    EXPECT_TRUE(log.HasError("not a readable PNG"));

    // A material that names it reports the broken reference at its field.
    const auto material = Resources::LoadAsset<engine::Material>("Materials/Uses");
    EXPECT_TRUE(log.HasError("Materials/Uses")) << log.Errors().back();
    // Either outcome is accepted: the material fails to load as a whole, or it loads without a
    // texture.
    EXPECT_TRUE(material == nullptr || material->texture == nullptr);
}

}  // namespace

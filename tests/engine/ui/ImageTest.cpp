/*
 * Checks the geometry that images produce at two levels: the mesh filled by PopulateMesh, in local
 * units around the pivot, and the items a full UI draw puts in the shared draw list, in screen
 * pixels. Small helpers measure area and bounds, or recompute where a nine-sliced layer should
 * sample its texture, so that results can be judged independently of how the geometry was cut up.
 * Tests that draw clear the list first, because they address its items by index or sort all of
 * them into layers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/internal/RoundedTextures.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace engine;

namespace {

// Used for positions and texture coordinates alike.
constexpr float kMeshTolerance = 1e-3f;

// Adds up half the absolute cross product of two edges for each index triple, so winding does not
// matter. Two triangles of a 200 × 100 quad give 10000 each, 20000 in all. Overlapping triangles
// count twice, which lets a caller notice them; a mesh without indices gives 0.
float MeshArea(const UiMesh& mesh) {
    float area = 0.f;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector2 a = mesh.vertices[mesh.indices[i]].position;
        const Vector2 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vector2 c = mesh.vertices[mesh.indices[i + 2]].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// Bounds of the mesh's positions and texture coordinates.
struct Extent {
    Vector2 min, max, uvMin, uvMax;
};
// Needs at least one vertex, since the first one seeds all four bounds. It looks at vertices only,
// whether or not an index uses them.
Extent ExtentOf(const UiMesh& mesh) {
    Extent e{mesh.vertices[0].position, mesh.vertices[0].position, mesh.vertices[0].uv, mesh.vertices[0].uv};
    for (const UiMesh::Vertex& v : mesh.vertices) {
        e.min = glm::min(e.min, v.position);
        e.max = glm::max(e.max, v.position);
        e.uvMin = glm::min(e.uvMin, v.uv);
        e.uvMax = glm::max(e.uvMax, v.uv);
    }
    return e;
}

class ImageTest : public UiTestWorld {
  protected:
    // A 200 × 100 filled image centred on its pivot: local x -100..100, y -50..50.
    ImageTest() : image(MakeImage("Bar", *MakeCanvas("HUD"), {0, 0}, {200, 100})) {
        image->type = Image::Type::Filled;
    }
    Image* image;
    // Reused for successive PopulateMesh calls, so the vertex counts below also depend on each
    // call replacing the earlier contents.
    UiMesh mesh;
};

TEST_F(ImageTest, LinearFillsCropTheRectangleAndItsTexture) {
    struct Case {
        Image::FillMethod method;
        int origin;
        Vector2 min, max, uvMin, uvMax;
    };
    image->fillAmount = 0.3f;
    // Origin 0 keeps the left or bottom part, origin 1 the right or top. For a horizontal fill of
    // 0.3, 0.3 × 200 = 60 units remain: x -100..-40 with u 0..0.3, or x 40..100 with u 0.7..1. The
    // texture is cropped, not squeezed.
    for (const Case c : {Case{Image::FillMethod::Horizontal, 0, {-100, -50}, {-40, 50}, {0, 0}, {0.3f, 1}},
                         Case{Image::FillMethod::Horizontal, 1, {40, -50}, {100, 50}, {0.7f, 0}, {1, 1}},
                         Case{Image::FillMethod::Vertical, 0, {-100, -50}, {100, -20}, {0, 0}, {1, 0.3f}},
                         Case{Image::FillMethod::Vertical, 1, {-100, 20}, {100, 50}, {0, 0.7f}, {1, 1}}}) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->PopulateMesh(mesh);
        const Extent e = ExtentOf(mesh);
        const std::string what =
            "method " + std::to_string(static_cast<int>(c.method)) + " origin " + std::to_string(c.origin);
        EXPECT_NEAR(e.min.x, c.min.x, kMeshTolerance) << what;
        EXPECT_NEAR(e.min.y, c.min.y, kMeshTolerance) << what;
        EXPECT_NEAR(e.max.x, c.max.x, kMeshTolerance) << what;
        EXPECT_NEAR(e.max.y, c.max.y, kMeshTolerance) << what;
        EXPECT_NEAR(e.uvMin.x, c.uvMin.x, kMeshTolerance) << what;
        EXPECT_NEAR(e.uvMin.y, c.uvMin.y, kMeshTolerance) << what;
        EXPECT_NEAR(e.uvMax.x, c.uvMax.x, kMeshTolerance) << what;
        EXPECT_NEAR(e.uvMax.y, c.uvMax.y, kMeshTolerance) << what;
    }
    // An empty fill must leave nothing to draw, so it is the indices that are checked.
    image->fillAmount = 0.f;
    image->PopulateMesh(mesh);
    EXPECT_TRUE(mesh.indices.empty());
}

TEST_F(ImageTest, RadialFillSweepsFromItsOrigin) {
    image->fillMethod = Image::FillMethod::Radial360;
    image->fillAmount = 0.25f;
    image->PopulateMesh(mesh);
    // Clockwise from the bottom: the lower-left quarter, a fan around the centre.
    const std::vector<Vector2> expected{{0, 0}, {0, -50}, {-100, -50}, {-100, 0}};
    // Stops here on a different count, because the loop indexes both lists together.
    ASSERT_EQ(mesh.vertices.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(mesh.vertices[i].position.x, expected[i].x, kMeshTolerance) << i;
        EXPECT_NEAR(mesh.vertices[i].position.y, expected[i].y, kMeshTolerance) << i;
    }
    // Vertex 2 is the rectangle's bottom-left corner, so it must sample the texture's bottom-left
    // corner as well.
    EXPECT_NEAR(mesh.vertices[2].uv.x, 0, kMeshTolerance);
    EXPECT_NEAR(mesh.vertices[2].uv.y, 0, kMeshTolerance);

    image->fillOrigin = 2;  // top, counter-clockwise: the upper-left quarter
    image->fillClockwise = false;
    image->PopulateMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_NEAR(mesh.vertices[3].position.x, -100, kMeshTolerance);
    EXPECT_NEAR(mesh.vertices[3].position.y, 0, kMeshTolerance);

    // Eighths of a turn cover eighths of the rectangle, whatever the origin.
    for (int origin = 0; origin < 4; ++origin) {
        // The sweep is not measured in true angles. From the bottom, a true 45° would end at (-50,
        // -50) and cover 1250; an eighth must instead end at the rectangle's corner and cover
        // 20000 × 0.125 = 2500.
        for (const float fill : {0.125f, 0.375f, 0.5f, 0.875f, 1.f}) {
            image->fillOrigin = origin;
            image->fillAmount = fill;
            image->PopulateMesh(mesh);
            // The tolerance is wider than for positions because these are areas of up to 20000
            // summed in floats.
            EXPECT_NEAR(MeshArea(mesh), 200 * 100 * fill, 0.5f) << "origin " << origin << " fill " << fill;
        }
    }
}

TEST_F(ImageTest, NativeSizeAndDrawnGeometry) {
    // Four bytes per pixel, all 255: an opaque white sprite whose sides differ, so swapped width
    // and height would show.
    image->sprite = std::make_shared<Sprite>(64, 32, std::vector<std::uint8_t>(64 * 32 * 4, 255));
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform().SizeDelta(), Vector2(64, 32));
    // The rectangle is centred on the screen's centre (640, 360), so its lower-left corner moves
    // in by half the new size.
    EXPECT_EQ(image->rectTransform().GetScreenRect(), (ScreenRect{640 - 32, 360 - 16, 64, 32}));

    image->fillMethod = Image::FillMethod::Horizontal;
    image->fillAmount = 0.5f;
    UiDrawList& list = UiDrawList::Current();
    list.Clear();
    UiSystem::Draw();
    ASSERT_EQ(list.Items().size(), 1u);
    // Refers into the list, so it is read only before the list is cleared again.
    const UiDrawItem& quad = list.Items()[0];
    EXPECT_EQ(quad.texture, image->sprite.get());
    EXPECT_EQ(quad.corners[0].position, Vector2(608, 344));  // bottom left
    EXPECT_EQ(quad.corners[2].position, Vector2(640, 376));  // top right: half the width
    EXPECT_EQ(quad.corners[2].uv, Vector2(0.5f, 1));

    // Such a sweep is a fan of four points: the centre, the start, a corner and the end.
    image->fillMethod = Image::FillMethod::Radial360;
    image->fillAmount = 0.25f;
    list.Clear();
    UiSystem::Draw();
    EXPECT_EQ(list.Items().size(), 2u) << "a quarter sweep is two triangles";
}

TEST_F(ImageTest, RoundedImagesAreNineSlicesOfTheCornerDisc) {
    struct Case {
        Image::Type type;
        float radius, fill;
        size_t quads;
        Vector2 min, max;
        float cornerSize;  // of the bottom-left slice
    };
    image->fillMethod = Image::FillMethod::Horizontal;
    // The radius is limited to half the shorter side of what is drawn, and slices without extent
    // are dropped. Radius 80 on a height of 100 becomes 50, which leaves no middle row: 3 × 2 = 6
    // quads. A fill of 0.1 is 20 wide, so radius 20 becomes 10 and the middle column goes: 2 × 3 =
    // 6.
    for (const Case c : {Case{Image::Type::Simple, 20, 1, 9, {-100, -50}, {100, 50}, 20},
                         Case{Image::Type::Simple, 80, 1, 6, {-100, -50}, {100, 50}, 50},  // a pill
                         Case{Image::Type::Filled, 20, 0.5f, 9, {-100, -50}, {0, 50}, 20},
                         Case{Image::Type::Filled, 20, 0.1f, 6, {-100, -50}, {-80, 50}, 10}}) {
        image->type = c.type;
        image->cornerRadius = c.radius;
        image->fillAmount = c.fill;
        image->PopulateMesh(mesh);
        const std::string what = "radius " + std::to_string(c.radius) + " fill " + std::to_string(c.fill);
        // Slices do not share vertices, so each quad accounts for four.
        ASSERT_EQ(mesh.vertices.size(), c.quads * 4) << what;
        const Extent e = ExtentOf(mesh);
        EXPECT_EQ(e.min, c.min) << what;
        EXPECT_EQ(e.max, c.max) << what;
        // Unlike a plain fill, a partly filled rounded image still uses the whole texture, so the
        // cut end is rounded too.
        EXPECT_EQ(e.uvMin, Vector2(0, 0)) << what;
        EXPECT_EQ(e.uvMax, Vector2(1, 1)) << what;
        // The first slice is the bottom-left corner: the texture's lower-left quarter.
        EXPECT_EQ(mesh.vertices[2].position - mesh.vertices[0].position, Vector2(c.cornerSize)) << what;
        EXPECT_EQ(mesh.vertices[2].uv, Vector2(0.5f, 0.5f)) << what;
        // Together with the bounds above, this catches a slice that is missing or doubled.
        EXPECT_NEAR(MeshArea(mesh), (c.max.x - c.min.x) * (c.max.y - c.min.y), kMeshTolerance) << what;
    }
    EXPECT_EQ(image->MainTexture(), &RoundedCornerTexture());
    // A sprite is drawn as it is.
    image->type = Image::Type::Simple;
    // The corner radius is still 20 from the last case, yet the sprite gives one plain quad.
    image->sprite = std::make_shared<Sprite>(4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255));
    image->PopulateMesh(mesh);
    EXPECT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(image->MainTexture(), image->sprite.get());
}

TEST_F(ImageTest, ShadowAndOutlineDrawUnderTheBodyAndFadeWithIt) {
    image->type = Image::Type::Simple;
    image->cornerRadius = 24;
    image->outlineWidth = 4;
    image->outlineColor = {1, 1, 0, 1};
    image->shadowColor = {0, 0, 0, 0.5f};
    image->shadowOffset = {0, -6};
    image->shadowSoftness = 10;
    // The body is see-through on purpose: the layers under it are then drawn in full, which gives
    // the fixed counts and indices below.
    image->color = {0.2f, 0.4f, 1, 0.8f};
    UiDrawList& list = UiDrawList::Current();
    list.Clear();
    UiSystem::Draw();
    // Each of shadow, outline and body: its corners and the outer bands of its edges sampling the texture,
    // then its middle and the rest of its edges in plain colour (the shadow's rim is all texture).
    ASSERT_EQ(list.Items().size(), 9u + 13u + 13u);
    const UiDrawItem& shadow = list.Items()[0];
    const UiDrawItem& outline = list.Items()[9];
    const UiDrawItem& body = list.Items()[22];
    EXPECT_EQ(shadow.texture, &SoftShadowTexture());
    EXPECT_EQ(outline.texture, &RoundedCornerTexture());
    EXPECT_EQ(body.texture, &RoundedCornerTexture());
    // Screen corners of the bottom-left slices; the image spans 540..740 × 310..410.
    EXPECT_EQ(shadow.corners[0].position, Vector2(540 - 10, 310 - 6 - 10));
    // The shadow's corner slice is the corner radius plus the softness: 24 + 10 = 34.
    EXPECT_EQ(shadow.corners[2].position, Vector2(540 - 10 + 34, 310 - 6 - 10 + 34));
    EXPECT_EQ(outline.corners[0].position, Vector2(540, 310));
    EXPECT_EQ(outline.corners[2].position, Vector2(564, 334));
    // The body is inset by the outline's width of 4, and its radius shrinks by the same amount to
    // 20, so its slice also ends at 544 + 20 = 564.
    EXPECT_EQ(body.corners[0].position, Vector2(544, 314));
    EXPECT_EQ(body.corners[2].position, Vector2(564, 334)) << "inner corners concentric with the outline";
    EXPECT_FLOAT_EQ(shadow.corners[0].color.a, 0.5f * 0.8f);
    // The outline keeps its own alpha, whereas the shadow's is multiplied by the body colour's
    // 0.8.
    EXPECT_EQ(outline.corners[0].color, Color(1, 1, 0, 1));
    EXPECT_EQ(body.corners[0].color, image->color);

    // Fading the image fades its shadow and outline too.
    image->CrossFadeAlpha(0.5f, 0);
    list.Clear();
    UiSystem::Draw();
    // Looked up afresh, since the references taken above pointed into the list before it was
    // cleared.
    EXPECT_FLOAT_EQ(list.Items()[0].corners[0].color.a, 0.5f * 0.8f * 0.5f);
    EXPECT_FLOAT_EQ(list.Items()[9].corners[0].color.a, 0.5f);
}

// Where a nine-sliced rectangle `min`..`max` with corners of `radius` samples its texture at `p`.
Vector2 SliceUv(Vector2 p, Vector2 min, Vector2 max, float radius) {
    // Each axis is handled alone: the near corner maps to 0..0.5, the far corner to 0.5..1, and
    // everything between stays at 0.5. With min 540, max 740 and radius 24, x = 552 gives 0.25,
    // 640 gives 0.5 and 728 gives 0.75.
    Vector2 uv;
    for (int axis = 0; axis < 2; ++axis) {
        if (p[axis] < min[axis] + radius)
            uv[axis] = 0.5f * (p[axis] - min[axis]) / radius;
        else if (p[axis] > max[axis] - radius)
            uv[axis] = 0.5f + 0.5f * (p[axis] - (max[axis] - radius)) / radius;
        else
            uv[axis] = 0.5f;
    }
    return uv;
}

// Whether bilinear filtering at `uv` reads only opaque white texels of `texture`.
bool SamplesOpaqueWhite(const Texture& texture, Vector2 uv) {
    // The width serves for both axes, so the texture has to be square.
    const int size = texture.Width();
    // Texel centres lie at half steps, so after subtracting 0.5 the floor is the lower-left of the
    // four texels that are blended. With a width of 64, uv 0.5 becomes 31.5 and reads texels 31
    // and 32.
    const Vector2 texel = uv * static_cast<float>(size) - Vector2(0.5f);
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            // Clamping repeats the border texel for samples at the texture's edge.
            const int x = std::clamp(static_cast<int>(std::floor(texel.x)) + dx, 0, size - 1);
            const int y = std::clamp(static_cast<int>(std::floor(texel.y)) + dy, 0, size - 1);
            if (!(texture.GetPixel(x, y) == Color(1, 1, 1, 1))) return false;
        }
    }
    return true;
}

// The items of one layer (shadow, outline or body) that cover a point, half-open like pixel centres.
std::vector<const UiDrawItem*> Covering(const std::vector<const UiDrawItem*>& layer, Vector2 p) {
    std::vector<const UiDrawItem*> found;
    for (const UiDrawItem* item : layer) {
        // Corner 0 is the bottom left and corner 2 the top right, so this holds only for upright
        // rectangles.
        const Vector2 lo = item->corners[0].position, hi = item->corners[2].position;
        // Leaving out the upper edges means a point on a seam between two neighbours counts for
        // one of them, not both.
        if (p.x >= lo.x && p.x < hi.x && p.y >= lo.y && p.y < hi.y) found.push_back(item);
    }
    return found;
}

TEST_F(ImageTest, AnOpaqueBodyHidesOnlyWhatItDrawsOverExactly) {
    // Every pixel of the shadow, the outline and the body is drawn once, sampling the texture where the
    // whole nine-sliced layer would, or in plain colour only where that texture is opaque white; the
    // shadow and the outline are left out only where the body draws its own colour over them.
    image->type = Image::Type::Simple;
    image->outlineColor = {1, 1, 0, 1};
    image->shadowColor = {0, 0, 0, 0.5f};
    image->shadowSoftness = 10;
    struct Case {
        const char* what;
        float alpha, cornerRadius, outlineWidth;
        Vector2 shadowOffset;
        bool hides;
    } cases[] = {
        {"opaque, the shadow just below", 1.f, 24, 4, {0, -6}, true},
        {"see-through", 0.8f, 24, 4, {0, -6}, false},
        {"opaque, the shadow far below", 1.f, 24, 4, {0, -40}, true},
        {"opaque pill", 1.f, 80, 4, {0, -6}, true},
        {"opaque square corners, no outline", 1.f, 0, 0, {3, -6}, true},
    };
    // The image spans 540..740 × 310..410 on the screen.
    const Vector2 imageMin(540, 310), imageMax(740, 410);
    for (const Case& c : cases) {
        image->color = {0.2f, 0.4f, 1, c.alpha};
        image->cornerRadius = c.cornerRadius;
        image->outlineWidth = c.outlineWidth;
        image->shadowOffset = c.shadowOffset;
        UiDrawList& list = UiDrawList::Current();
        list.Clear();
        UiSystem::Draw();
        std::vector<const UiDrawItem*> shadow, outline, body;
        // The layers are told apart by colour: the shadow has no red, the outline is exactly (1,
        // 1, 0, 1), and the rest is body. The pointers refer into the list, which must stay
        // unchanged until this case is done.
        for (const UiDrawItem& item : list.Items()) {
            const Color color = item.corners[0].color;
            (color.r == 0.f ? shadow : color == Color(1, 1, 0, 1) ? outline : body).push_back(&item);
        }
        // Half the image's height of 100 limits the radius, so the pill's 80 becomes 50.
        const float corner = std::min(c.cornerRadius, 50.f);
        const Vector2 spread(image->shadowSoftness);
        const Vector2 inset(c.outlineWidth);
        struct Layer {
            const std::vector<const UiDrawItem*>& items;
            const Texture& texture;
            Vector2 min, max;
            float radius;
        } layers[] = {
            {shadow, SoftShadowTexture(), imageMin + c.shadowOffset - spread,
             imageMax + c.shadowOffset + spread, corner + image->shadowSoftness},
            {outline, RoundedCornerTexture(), imageMin, imageMax, corner},
            {body, RoundedCornerTexture(), imageMin + inset, imageMax - inset,
             std::min(c.cornerRadius - c.outlineWidth, 46.f)},
        };
        // The body lies on top, so it is the layer that decides what may be left out below. Inside
        // an outline of 4 it is 92 high, which limits its radius to 46.
        const Layer& fill = layers[2];
        int hidden = 0;
        for (const Layer& layer : layers) {
            // Without an outline width there are no outline items to check.
            if (layer.items.empty()) continue;
            // Steps through pixel centres, half a pixel in from the layer's edge.
            for (float y = layer.min.y + 0.5f; y < layer.max.y; y += 1.f) {
                for (float x = layer.min.x + 0.5f; x < layer.max.x; x += 1.f) {
                    const Vector2 p(x, y);
                    const std::vector<const UiDrawItem*> found = Covering(layer.items, p);
                    ASSERT_LE(found.size(), 1u) << c.what << ": drawn twice at " << x << ", " << y;
                    const Vector2 uv =
                        layer.radius > 0.f ? SliceUv(p, layer.min, layer.max, layer.radius) : Vector2(0.5f);
                    if (found.empty()) {
                        // Nothing is drawn over the body, so no pixel of it may be missing; only
                        // the shadow and the outline may have gaps.
                        ASSERT_NE(&layer, &fill) << c.what << ": a hole in the body at " << x << ", " << y;
                        ASSERT_TRUE(c.hides) << c.what << ": left out at " << x << ", " << y;
                        // The body draws its own colour here: plain, or sampling opaque white.
                        const std::vector<const UiDrawItem*> over = Covering(fill.items, p);
                        ASSERT_EQ(over.size(), 1u)
                            << c.what << ": left out beside the body at " << x << ", " << y;
                        // An item without a texture is plain colour and hides what is below it by
                        // itself; a textured one does so only where every texel it blends is
                        // opaque white.
                        if (over[0]->texture) {
                            ASSERT_TRUE(SamplesOpaqueWhite(*over[0]->texture,
                                                           c.cornerRadius > 0.f
                                                               ? SliceUv(p, fill.min, fill.max, fill.radius)
                                                               : Vector2(0.5f)))
                                << c.what << ": left out under the body's soft rim at " << x << ", " << y;
                        }
                        ++hidden;
                        continue;
                    }
                    const UiDrawItem& item = *found[0];
                    if (!item.texture) {
                        // A layer with square corners has no rim to sample, so plain colour is
                        // right anywhere in it.
                        ASSERT_TRUE(layer.radius <= 0.f || SamplesOpaqueWhite(layer.texture, uv))
                            << c.what << ": plain colour where the texture is not opaque white at " << x
                            << ", " << y;
                        continue;
                    }
                    ASSERT_EQ(item.texture, &layer.texture) << c.what;
                    // The piece's own texture coordinates, affine across it, agree with the whole slice's.
                    const Vector2 lo = item.corners[0].position, hi = item.corners[2].position;
                    // Covering found the point inside the item, so its size is above zero and the
                    // division is defined. Halfway across a piece whose u runs 0..0.5 this gives
                    // 0.25.
                    const Vector2 pieceUv =
                        item.corners[0].uv + (p - lo) / (hi - lo) * (item.corners[2].uv - item.corners[0].uv);
                    ASSERT_NEAR(pieceUv.x, uv.x, 1e-4f) << c.what << " at " << x << ", " << y;
                    ASSERT_NEAR(pieceUv.y, uv.y, 1e-4f) << c.what << " at " << x << ", " << y;
                }
            }
        }
        // Hidden pixels of shadow and outline are counted together. With the outline the body is
        // 192 × 92 = 17664 pixels, so more than 8832 must have been left out. This keeps the test
        // from passing when nothing is hidden at all.
        if (c.hides)
            EXPECT_GT(hidden, (fill.max.x - fill.min.x) * (fill.max.y - fill.min.y) * 0.5f)
                << c.what << ": most of the layers under the body are left out";
        else
            EXPECT_EQ(hidden, 0) << c.what;
    }
}

TEST(RoundedTexturesTest, TheCornerDiscIsSolidInsideAndClearOutside) {
    const Texture& corner = RoundedCornerTexture();
    const Texture& shadow = SoftShadowTexture();
    // Taken from the disc but also used to index the shadow, so the checks expect both textures to
    // have the same size.
    const int half = corner.Width() / 2;
    EXPECT_EQ(corner.GetPixel(half, half).a, 1.f);
    EXPECT_EQ(corner.GetPixel(0, 0).a, 0.f) << "outside the disc";
    EXPECT_EQ(corner.GetPixel(1, half).a, 1.f) << "inside up to the rim";
    EXPECT_EQ(shadow.GetPixel(half, half).a, 1.f);
    EXPECT_EQ(shadow.GetPixel(0, half).a, 0.f);
    // A quarter of the width in, midway between the clear edge and the solid centre.
    EXPECT_GT(shadow.GetPixel(half / 2, half).a, 0.1f) << "a soft falloff";
    EXPECT_LT(shadow.GetPixel(half / 2, half).a, 0.9f);
}

}  // namespace

/*
 * Drops the player on a glass pane and follows it through its states: whole, fading, broken, whole
 * again. Landing starts the fade, whose end hides the pane and leaves pooled shards; the restore
 * comes after a wait on the real clock or at once with a revive. The tests read the state from
 * isBroken, the object's activity and the alpha of the material drawn. The last test checks the
 * alpha helper without a pane.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/hazards/GlassP.h"
#include "game/level/hazards/RenderUltilities.h"
#include "tests/game/level/hazards/HazardsWorld.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float PaneTop = 2.f;
constexpr float AlphaTolerance = 0.02f;

// A pane whose top is 2 m above the floor: its collider, renderer and GlassP on one object, as the
// ground check finds the ground object on the collider's object and the break takes the collider away.
class GlassTest : public HazardsWorld {
  protected:
    GlassTest() {
        shared->color = {0.6f, 0.8f, 1.f, 1.f};
        GameObject& pane = Slab("Pane", {0.f, PaneTop, 0.f})->gameObject();
        renderer = pane.AddComponent<engine::MeshRenderer>();
        renderer->material = shared;
        glass = pane.AddComponent<GlassP>();
        glass->_renderer = engine::Ref<engine::Renderer>(renderer);
        glass->brokenGlass = engine::Ref<VornExtension::RecylableObject>(&shards);
        glass->timeFade = 0.5f;
        glass->timeRegen = 2.f;
        engine.Tick();
    }

    // Reads the material the renderer draws with, not the shared one, whose alpha stays at 1
    // during a fade.
    float Alpha() const { return renderer->DrawnMaterial()->GetColor(glass->shaderColorName).a; }
    bool PaneShown() const { return renderer->gameObject().ActiveSelf(); }

    std::shared_ptr<engine::Material> shared = std::make_shared<engine::Material>();
    VornExtension::RecylableObject& shards = Template("Shards");
    engine::MeshRenderer* renderer = nullptr;
    GlassP* glass = nullptr;
};

// The player stands on the pane for every frame of the fade: one fade all the same, which ends on time.
TEST_F(GlassTest, APaneFadesOnceBreaksUnderThePlayerAndIsWholeAgainAfterItsRegenTime) {
    PlacePlayer({0.f, PaneTop + 0.3f, 0.f});
    // isBroken turns true at the landing, when the fade starts, and not when the pane goes;
    // PaneShown tells the latter.
    ASSERT_TRUE(RunUntil([&] { return glass->isBroken; }, 60));
    const float landedAt = engine::Time::GameTime();

    engine.RunFrames(15);
    EXPECT_TRUE(player->IsGrounded());
    EXPECT_NEAR(player->transform().Position().y, PaneTop, StandTolerance)
        << "the fading pane holds the player";
    const float elapsed = engine::Time::GameTime() - landedAt;
    // 15 frames are about 0.25 s, half of the 0.5 s fade, so the alpha is near 0.5. The tolerance
    // adds one frame of fading, 0.0167 / 0.5 = 0.033, to the fixed 0.02.
    EXPECT_NEAR(Alpha(), 1.f - elapsed / glass->timeFade, AlphaTolerance + 1.f / 60.f / glass->timeFade);
    EXPECT_EQ(shared->color.a, 1.f) << "other panes of the same material keep theirs";

    ASSERT_TRUE(RunUntil([&] { return !PaneShown(); }, 60));
    const float brokeAt = engine::Time::GameTime();
    EXPECT_NEAR(brokeAt - landedAt, glass->timeFade, 2.f / 60.f);
    ASSERT_EQ(InUse(shards).size(), 1u);
    EXPECT_EQ(InUse(shards)[0]->transform().Position(), glass->transform().Position());
    // The regen time runs on the real clock, so its start is taken there and not from brokeAt.
    const float brokeAtReal = engine::Time::RealTime();

    // The height is needed as well: being grounded could still mean the pane.
    ASSERT_TRUE(RunUntil(
        [&] { return player->IsGrounded() && player->transform().Position().y < StandTolerance; }, 120));
    EXPECT_TRUE(player->IsAlive());
    EXPECT_TRUE(glass->isBroken);
    EXPECT_FALSE(PaneShown());

    // The two waits close in on the 2 s regen time: still broken at 1.95 s, whole at 2.05 s.
    RunRealUntil(brokeAtReal, glass->timeRegen - 0.05f);
    EXPECT_FALSE(PaneShown());
    RunRealUntil(brokeAtReal, glass->timeRegen + 0.05f);
    EXPECT_TRUE(PaneShown());
    EXPECT_FALSE(glass->isBroken);
    EXPECT_NEAR(Alpha(), 1.f, 1e-6f);
    EXPECT_EQ(InUse(shards).size(), 1u) << "one break, one set of shards";
}

// The restore waits on real time: a paused game does not keep a bridge broken.
TEST_F(GlassTest, TheRestoreComesOnRealTimeWhileTheGameIsPaused) {
    PlacePlayer({0.f, PaneTop + 0.3f, 0.f});
    ASSERT_TRUE(RunUntil([&] { return !PaneShown(); }, 120));
    const float brokeAt = engine::Time::RealTime();
    // Stopped only after the break, so what is left to wait for is the restore alone.
    engine::Time::SetTimeScale(0.f);
    RunRealUntil(brokeAt, glass->timeRegen + 0.05f);
    EXPECT_TRUE(PaneShown());
    engine::Time::SetTimeScale(1.f);
}

TEST_F(GlassTest, ARevivalRestoresThePaneAtOnceAndEndsTheFadeUnderWay) {
    // Broken: whole again at once.
    PlacePlayer({0.f, PaneTop + 0.3f, 0.f});
    ASSERT_TRUE(RunUntil([&] { return !PaneShown(); }, 120));
    player->Revive();
    // No frame has run since Revive, so the restore must happen within that call.
    EXPECT_TRUE(PaneShown());
    EXPECT_NEAR(Alpha(), 1.f, 1e-6f);
    EXPECT_FALSE(glass->isBroken);

    // Fading: the fade stops, so the pane does not break a moment after the revive.
    PlacePlayer({0.f, PaneTop + 0.3f, 0.f});
    ASSERT_TRUE(RunUntil([&] { return glass->isBroken; }, 60));
    engine.RunFrames(5);
    // The pane reaches 2 m to each side of the origin; at x = 5 the revived player cannot land on
    // it and start another fade.
    PlacePlayer({5.f, 0.f, 0.f});
    player->Revive();
    RunSeconds(glass->timeFade + glass->timeRegen);
    EXPECT_TRUE(PaneShown());
    EXPECT_FALSE(glass->isBroken);
    EXPECT_NEAR(Alpha(), 1.f, 1e-6f);
    // The count is what tells a stopped fade from one that ran on: 2.5 s would be enough for the
    // pane to break and be restored, so it would be shown in both cases.
    EXPECT_EQ(InUse(shards).size(), 1u) << "only the first break left shards";
}

TEST(RenderUltilities, SetAlphaKeepsTheColourAndTouchesTheRenderersOwnMaterialOnly) {
    TestWorld world;
    auto shared = std::make_shared<engine::Material>();
    shared->color = {0.2f, 0.4f, 0.6f, 1.f};
    shared->SetColor("_TintColor", {1.f, 0.5f, 0.25f, 0.8f});
    auto* faded = GameObject::Create("Faded")->AddComponent<engine::MeshRenderer>();
    auto* kept = GameObject::Create("Kept")->AddComponent<engine::MeshRenderer>();
    faded->material = shared;
    kept->material = shared;

    // One renderer gets two alphas, each under its own colour name, so a mix-up between the two
    // colours would show. The other renderer and the shared material must keep theirs.
    RenderUltilities::SetAlpha(*faded, engine::Material::kColor, 0.25f);
    RenderUltilities::SetAlpha(*faded, "_TintColor", 0.f);

    EXPECT_EQ(faded->DrawnMaterial()->color, (engine::Color{0.2f, 0.4f, 0.6f, 0.25f}));
    EXPECT_EQ(faded->DrawnMaterial()->GetColor("_TintColor"), (engine::Color{1.f, 0.5f, 0.25f, 0.f}));
    EXPECT_EQ(kept->DrawnMaterial()->color.a, 1.f);
    EXPECT_EQ(shared->GetColor("_TintColor").a, 0.8f);
}

}  // namespace

/*
 * Follows one prefab from JSON to template, from template to live copy, and through the copy's
 * first frame. The components and their fields are named by strings in the JSON, so the type
 * registry is verified before anything is loaded. The later checks read the copy and then the
 * template, to show that values carry over while running state does not.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeRegistry.h"
#include "tests/engine/render/RenderFixture.h"

using engine::GameObject;

namespace {

using RenderTypesTest = RenderFixture;

TEST_F(RenderTypesTest, AnAuthoredTorchLoadsAndCopiesWithItsRenderersAndEffect) {
    EXPECT_TRUE(engine::TypeRegistry::Verify());
    // Written before the prefab is loaded, since the prefab's MeshRenderer refers to this material
    // by its path.
    WriteContent("Materials/Flame.json",
                 R"({"type": "Material", "color": "#FF8000FF", "emission": "#402000"})");
    WriteContent("Prefabs/Torch.json", R"({"type": "Prefab", "root": {"name": "Torch", "components": [
        {"type": "MeshFilter", "primitive": "Cylinder"},
        {"type": "MeshRenderer", "material": "Materials/Flame"},
        {"type": "ParticleSystem", "looping": false, "shape": "Sphere", "simulationSpace": "World",
         "bursts": [{"time": 0, "count": 7}], "rateOverTime": 0, "endColor": [1, 0, 0, 0]},
        {"type": "RenderSettings", "fog": true, "fogColor": "#808080", "fogEndDistance": 80}]}})");
    GameObject* prefab = engine::Resources::LoadPrefab("Prefabs/Torch");
    ASSERT_NE(prefab, nullptr) << (log.Errors().empty() ? "" : log.Errors().front());
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();

    GameObject* torch = engine::Instantiate(*prefab);
    EXPECT_EQ(torch->GetComponent<engine::MeshFilter>()->primitive, engine::PrimitiveType::Cylinder);
    const engine::Material* flame = torch->GetComponent<engine::MeshRenderer>()->DrawnMaterial();
    ASSERT_NE(flame, nullptr);
    // The hex pair 80 is 128, hence the green value of 128/255.
    EXPECT_EQ(flame->color, engine::Color(1.f, 128.f / 255.f, 0.f, 1.f));
    EXPECT_EQ(flame->Path(), "Materials/Flame");
    auto* effect = torch->GetComponent<engine::ParticleSystem>();
    EXPECT_EQ(effect->shape, engine::ParticleShape::Sphere);
    EXPECT_EQ(effect->endColor, engine::Color(1.f, 0.f, 0.f, 0.f));
    // Addresses are compared, so this holds only if the settings in force are the copy's and not
    // the template's, which carry the same values.
    EXPECT_EQ(&engine::RenderSettings::Active(), torch->GetComponent<engine::RenderSettings>());
    EXPECT_FLOAT_EQ(engine::RenderSettings::Active().fogEndDistance, 80.f);
    // The burst is due at time 0, so one frame emits all seven, and a rate of 0 adds no others.
    engine.Tick();
    EXPECT_EQ(effect->ParticleCount(), 7) << "the copy plays on awake; the template never does";
    EXPECT_EQ(prefab->GetComponent<engine::ParticleSystem>()->ParticleCount(), 0);
}

}  // namespace

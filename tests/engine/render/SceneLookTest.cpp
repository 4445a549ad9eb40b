/*
 * Covers what decides the look of a scene: which render settings are in force, which light counts
 * as the main one, which light values are reported as problems, and how billboards turn. Settings
 * and lights are found through global lookups that follow objects as they are created, disabled,
 * retyped or destroyed. The two differ in order: the newest enabled settings win, while the
 * earliest enabled directional light does.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "tests/engine/render/RenderFixture.h"

using engine::GameObject;
using engine::RenderSettings;

namespace {

using SceneLookTest = RenderFixture;

TEST_F(SceneLookTest, TheLastEnabledSettingsAreInForceAndDefaultsOtherwise) {
    EXPECT_EQ(&RenderSettings::Active(), &RenderSettings::Defaults());
    GameObject* first = GameObject::Create("FirstSceneLook");
    auto* firstSettings = first->AddComponent<RenderSettings>();
    GameObject* world = GameObject::Create("WorldLook");
    auto* worldSettings = world->AddComponent<RenderSettings>();
    worldSettings->fogColor = {1.f, 0.f, 0.f, 1.f};
    EXPECT_EQ(&RenderSettings::Active(), worldSettings);
    // Destroying the settings in force hands over to the ones enabled before them. Disabling those
    // as well leaves only the defaults, so Active always has something to refer to here.
    GameObject::DestroyNow(world);
    EXPECT_EQ(&RenderSettings::Active(), firstSettings);
    firstSettings->SetEnabled(false);
    EXPECT_EQ(&RenderSettings::Active(), &RenderSettings::Defaults());
}

TEST_F(SceneLookTest, TheLightShinesAlongItsForwardAxis) {
    EXPECT_EQ(engine::Light::Main(), nullptr);
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({90.f, 0.f, 0.f});
    auto* light = sun->AddComponent<engine::Light>();
    EXPECT_EQ(engine::Light::Main(), light);
    // A pitch of 90 degrees turns the forward axis from +Z to straight down. The tolerance absorbs
    // the rounding of the rotation.
    EXPECT_LT(glm::length(light->Direction() - engine::Vectors::Down), 1e-5f);
    // A lamp enabled before the sun, or turned into a point light after it is enabled, is not the sun.
    GameObject::DestroyNow(sun);
    auto* lamp = GameObject::Create("Lamp")->AddComponent<engine::Light>();
    auto* laterSun = GameObject::Create("Sun")->AddComponent<engine::Light>();
    EXPECT_EQ(engine::Light::Main(), lamp);
    // The lamp stays enabled while its type changes, so Main has to judge the type at the time of
    // the call. Both lights still count as enabled afterwards.
    lamp->type = engine::LightType::Point;
    EXPECT_EQ(engine::Light::Main(), laterSun);
    EXPECT_EQ(engine::Light::Enabled().size(), 2u);
}

TEST_F(SceneLookTest, LightsReportValuesTheyCannotShineWith) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each row pairs a light's values with the exact list of fields it must report, and an empty
    // list means they are accepted. The NaN rows need their own care: NaN compares false with
    // every number, so a plain test for range <= 0 would let it through.
    struct Case {
        engine::LightType type;
        float intensity, range;
        std::vector<std::string> fields;
    } cases[] = {
        {engine::LightType::Point, 1.f, 4.f, {}},
        {engine::LightType::Directional, 0.f, 0.f, {}},  // a sun has no range
        {engine::LightType::Point, 1.f, 0.f, {"range"}},
        {engine::LightType::Point, 1.f, nan, {"range"}},
        {engine::LightType::Point, -1.f, 4.f, {"intensity"}},
        {engine::LightType::Directional, nan, 1.f, {"intensity"}},
    };
    auto* light = GameObject::Create("Lamp")->AddComponent<engine::Light>();
    // One light is reused for all rows, so a problem left over from an earlier row would show up
    // as a mismatch in a later one.
    for (const Case& c : cases) {
        light->type = c.type;
        light->intensity = c.intensity;
        light->range = c.range;
        std::vector<std::string> fields;
        for (const engine::FieldProblem& problem : light->ContentProblems())
            fields.push_back(problem.field);
        EXPECT_EQ(fields, c.fields) << "intensity " << c.intensity << ", range " << c.range;
    }
}

TEST_F(SceneLookTest, BillboardsTurnToTheMainCameraEveryFrame) {
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->transform().SetEulerAngles({10.f, 200.f, 0.f});
    GameObject* sign = GameObject::Create("Sign");
    sign->AddComponent<engine::Billboard>();
    engine.Tick();
    const engine::Quaternion want = cameraObject->transform().Rotation();
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // ignored and a value near 1 means equal orientation. The sign takes over the camera's
    // rotation; it does not aim at the camera's position.
    EXPECT_GT(std::abs(glm::dot(sign->transform().Rotation(), want)), 1.f - 1e-5f);
}

}  // namespace

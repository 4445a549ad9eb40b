#include <gtest/gtest.h>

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
    EXPECT_LT(glm::length(light->Direction() - engine::Vectors::Down), 1e-5f);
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
    EXPECT_GT(std::abs(glm::dot(sign->transform().Rotation(), want)), 1.f - 1e-5f);
}

}  // namespace

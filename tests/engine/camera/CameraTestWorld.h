#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "tests/support/ExpectVector.h"
#include "tests/support/TestWorld.h"

// The test world with the camera update installed, a main camera (render Camera and CameraBrain,
// cutting between cameras unless a test sets a blend) and helpers to add targets and virtual cameras.
class CameraTestWorld : public ::testing::Test, public TestWorld {
  protected:
    static constexpr float kTolerance = 1e-4f;

    CameraTestWorld() {
        engine::CameraBrain::Install(engine);
        engine::GameObject* main = engine::GameObject::Create("Main Camera");
        main->SetTag(engine::Camera::kMainCameraTag);
        camera = main->AddComponent<engine::Camera>();
        brain = main->AddComponent<engine::CameraBrain>();
        brain->defaultBlend = 0.f;
    }

    static engine::Transform* AddTarget(const std::string& name, engine::Vector3 position,
                                        engine::Vector3 eulerDegrees = engine::Vector3(0.f)) {
        engine::Transform& target = engine::GameObject::Create(name)->transform();
        target.SetPosition(position);
        target.SetEulerAngles(eulerDegrees);
        return &target;
    }

    // A virtual camera that follows and looks at `target`, as the game's cameras do.
    static engine::VirtualCamera* AddVirtualCamera(const std::string& name, engine::Transform* target,
                                                   float distance = 3.f, int priority = 10) {
        auto* virtualCamera = engine::GameObject::Create(name)->AddComponent<engine::VirtualCamera>();
        virtualCamera->Follow = target;
        virtualCamera->LookAt = target;
        virtualCamera->cameraDistance = distance;
        virtualCamera->priority = priority;
        return virtualCamera;
    }

    engine::Vector3 CameraPosition() const { return camera->transform().Position(); }
    engine::Vector3 CameraForward() const { return camera->transform().Forward(); }

    engine::Camera* camera = nullptr;
    engine::CameraBrain* brain = nullptr;
};

/*
 * Builds a camera rig by hand and leaves it waiting for its start. The camera root stays inactive
 * while the controller's limits and camera list are filled in, and StartRig then activates it and
 * runs one frame. Tests change settings or fields before StartRig to affect the set-up, and
 * afterwards work through the plain pointers kept here, which point into engine objects the
 * fixture does not delete.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/app/ModuleTypes.h"
#include "engine/camera/CameraCollider.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/TweenManager.h"
#include "game/GameTypes.h"
#include "game/flow/GameConfigsP.h"
#include "game/flow/GameplayManagerP.h"
#include "game/player/camera/Rotator.h"
#include "game/player/camera/VirtualCameraControllerP.h"
#include "tests/support/ExpectVector.h"
#include "tests/support/TestWorld.h"

// The test world with the camera controller over two virtual cameras (each with collision avoidance),
// a gameplay manager holding the two view presets, and a player: capsule, graphic and the camera rig
// (pivot "Rotator" with its CFT). Nothing has started until StartRig, so a test can store settings first.
class CameraRigFixture : public ::testing::Test, public TestWorld {
  protected:
    static constexpr float kTolerance = 1e-3f;

    // The two presets differ in each of their four values, so a switch of view that misses one of
    // them can't pass unnoticed.
    static ViewConfigs Tps() { return {0.5f, 4.f, {0.f, 1.5f, 0.f}, {0.f, 0.f, 0.f}}; }
    static ViewConfigs Fps() { return {0.3f, 0.f, {0.f, 1.7f, 0.2f}, {0.f, 0.f, -0.3f}}; }

    CameraRigFixture() {
        engine::PhysicsWorld::Install(engine);
        engine::TweenManager::Install(engine);
        engine::RegisterModuleTypes();
        RegisterGameTypes();
        // Starts from empty preferences, so that a setting stored by one test does not reach the
        // next one's start.
        engine::PlayerPrefs::DeleteAll();

        auto configs = std::make_shared<GameConfigsP>();
        configs->TPSConfigs = Tps();
        configs->FPSConfigs = Fps();
        auto* gameplay = engine::GameObject::Create("Gameplay")->AddComponent<GameplayManagerP>();
        gameplay->configs = configs;
        // Only its view presets are used here; it never starts a session.
        gameplay->SetEnabled(false);

        cameraRig = engine::GameObject::Create("Cameras");
        // Inactive before the controller is added, which puts off its set-up until StartRig.
        // Otherwise it would set itself up without limits and with an empty camera list.
        cameraRig->SetActive(false);
        controller = cameraRig->AddComponent<VirtualCameraControllerP>();
        // The tests' field of view numbers rest on this range, for example 50 at a quarter of it.
        controller->minFOV = 40.f;
        controller->maxFOV = 80.f;
        // The shake test repeats these three values as its expected amplitudes and its small
        // duration.
        controller->bigShakeMagnitude = 2.f;
        controller->smallShakeMagnitude = 0.5f;
        controller->smallShakeDuration = 0.2f;
        // The order gives the indices: camA is 0, the one enabled at set-up, and camB is 1.
        camA = AddCamera("CamA");
        camB = AddCamera("CamB");

        engine::GameObject* player = engine::GameObject::Create("Player");
        capsule = player->AddComponent<engine::CharacterController>();
        graphic = &engine::GameObject::Create("Graphic", &player->transform())->transform();
        engine::GameObject* pivot = engine::GameObject::Create("Rotator", &player->transform());
        // A child of the pivot, so turning the pivot carries the CFT round with it, and its local
        // position is an offset in the pivot's frame.
        cft = &engine::GameObject::Create("CFT", &pivot->transform())->transform();
        rotator = pivot->AddComponent<Rotator>();
        rotator->cft = cft;
        // The setting moves the strength within base plus or minus range: 0 gives 0.1, 0.5 gives
        // 0.2 and 1 gives 0.3.
        rotator->baseRotateStrength = 0.2f;
        rotator->rotateStrengthRange = 0.1f;
        // Four different z values, so a test can tell from z alone which position was chosen.
        rotator->normalCftPos = {0.f, 0.f, 0.1f};
        rotator->climbLadderCftPos = {0.f, 0.f, 0.2f};
        rotator->climbCftPos = {0.f, 0.f, 0.3f};
        rotator->climbStep1CftPos = {0.f, 0.f, 0.4f};
    }

    // The controller sets up, then everything starts in one frame.
    void StartRig() {
        cameraRig->SetActive(true);
        engine.Tick();
    }

    engine::Transform* AddTarget(const std::string& name) {
        return &engine::GameObject::Create(name)->transform();
    }

    engine::GameObject* cameraRig = nullptr;
    VirtualCameraControllerP* controller = nullptr;
    engine::VirtualCamera* camA = nullptr;
    engine::VirtualCamera* camB = nullptr;
    engine::CharacterController* capsule = nullptr;
    engine::Transform* graphic = nullptr;
    engine::Transform* cft = nullptr;
    Rotator* rotator = nullptr;

  private:
    // Needs the controller to exist, since it appends the new camera to the controller's list. The
    // camera hangs under the inactive root and so waits for StartRig too.
    engine::VirtualCamera* AddCamera(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name, &cameraRig->transform());
        auto* camera = object->AddComponent<engine::VirtualCamera>();
        object->AddComponent<engine::CameraCollider>();
        controller->cameras.emplace_back(camera);
        return camera;
    }
};

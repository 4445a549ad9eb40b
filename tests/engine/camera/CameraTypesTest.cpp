/*
 * Checks that the camera components can be authored in a prefab file and come out with the values
 * written there. The fixture registers the module types and points Resources at an empty temporary
 * folder; the test writes a rig into it, loads it as a prefab, instantiates it and compares the
 * components field by field.
 */
#include <filesystem>
#include <fstream>

#include "engine/app/ModuleTypes.h"
#include "engine/camera/CameraCollider.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "tests/engine/camera/CameraTestWorld.h"

namespace {

class CameraTypesTest : public CameraTestWorld {
  protected:
    CameraTypesTest() {
        // The loader has to know the component types by name before the test loads a prefab that
        // uses them.
        engine::RegisterModuleTypes();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // A folder named after the running test keeps tests apart, and clearing it first drops
        // what an aborted run left behind.
        root = std::filesystem::path(::testing::TempDir()) / "camera_content" / info->name();
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Prefabs");
        engine::Resources::SetRoot(root);
    }
    ~CameraTypesTest() override { std::filesystem::remove_all(root); }

    std::filesystem::path root;
};

TEST_F(CameraTypesTest, AnAuthoredRigLoadsEveryCameraField) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the prefab is loaded from the file.
    std::ofstream(root / "Prefabs/Rig.json") << R"({"type": "Prefab", "root": {"name": "Rig", "children": [
        {"name": "CFT", "position": [0, 1.6, 0]},
        {"name": "Cam", "components": [
            {"type": "VirtualCamera", "Follow": {"object": "Rig/CFT"}, "LookAt": {"object": "Rig/CFT"},
             "priority": 12, "cameraDistance": 4.5, "shoulderOffset": [0.5, 0, 0], "damping": [0.1, 0.3, 0.1],
             "lens": {"FieldOfView": 55, "NearClipPlane": 0.1, "FarClipPlane": 500},
             "noise": {"AmplitudeGain": 0.5, "FrequencyGain": 2, "PositionAmplitude": [0.2, 0.2, 0.2],
                       "RotationAmplitude": [3, 3, 3], "Frequency": 4}},
            {"type": "CameraCollider", "collideAgainst": 9, "ignoreTag": "Player", "cameraRadius": 0.3,
             "minimumDistanceFromTarget": 0.4, "damping": 0.6}]},
        {"name": "Brain", "components": [{"type": "CameraBrain", "defaultBlend": 0.7, "ignoreTimeScale": true}]}
    ]}})";
    // Emptied so that the check after loading sees the errors of this load alone.
    log.Clear();
    engine::GameObject* prefab = engine::Resources::LoadPrefab("Prefabs/Rig");
    ASSERT_TRUE(prefab);
    // The message is built when the assertion fails, so Errors()[0] is not read from an empty
    // list.
    ASSERT_TRUE(log.Errors().empty()) << log.Errors()[0];
    engine::GameObject* rig = engine::Instantiate(*prefab);

    const auto* virtualCamera = rig->GetComponentInChildren<engine::VirtualCamera>();
    ASSERT_TRUE(virtualCamera);
    // The references are written as the path "Rig/CFT"; in the instance they must lead to its own
    // child, so the comparison is by address with the one found under `rig`.
    const engine::Transform* cft = rig->transform().Find("CFT");
    EXPECT_EQ(virtualCamera->Follow.Get(), cft);
    EXPECT_EQ(virtualCamera->LookAt.Get(), cft);
    EXPECT_EQ(virtualCamera->priority, 12);
    EXPECT_EQ(virtualCamera->cameraDistance, 4.5f);
    EXPECT_EQ(virtualCamera->shoulderOffset, engine::Vector3(0.5f, 0.f, 0.f));
    EXPECT_EQ(virtualCamera->damping, engine::Vector3(0.1f, 0.3f, 0.1f));
    EXPECT_EQ(virtualCamera->lens.FieldOfView, 55.f);
    EXPECT_EQ(virtualCamera->lens.NearClipPlane, 0.1f);
    EXPECT_EQ(virtualCamera->lens.FarClipPlane, 500.f);
    EXPECT_EQ(virtualCamera->noise.AmplitudeGain, 0.5f);
    EXPECT_EQ(virtualCamera->noise.FrequencyGain, 2.f);
    EXPECT_EQ(virtualCamera->noise.PositionAmplitude, engine::Vector3(0.2f));
    EXPECT_EQ(virtualCamera->noise.RotationAmplitude, engine::Vector3(3.f));
    EXPECT_EQ(virtualCamera->noise.Frequency, 4.f);

    const auto* collider = rig->GetComponentInChildren<engine::CameraCollider>();
    ASSERT_TRUE(collider);
    // 9 is 1 + 8, the mask for layers 0 and 3.
    EXPECT_EQ(collider->collideAgainst, 9);
    EXPECT_EQ(collider->ignoreTag, "Player");
    EXPECT_EQ(collider->cameraRadius, 0.3f);
    EXPECT_EQ(collider->minimumDistanceFromTarget, 0.4f);
    EXPECT_EQ(collider->damping, 0.6f);

    // Looked up under the rig, because the fixture's own `brain` is another component, with a
    // blend of 0.
    const auto* loadedBrain = rig->GetComponentInChildren<engine::CameraBrain>();
    ASSERT_TRUE(loadedBrain);
    EXPECT_EQ(loadedBrain->defaultBlend, 0.7f);
    EXPECT_TRUE(loadedBrain->ignoreTimeScale);
}

}  // namespace

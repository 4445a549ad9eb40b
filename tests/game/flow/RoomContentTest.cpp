#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/ModuleTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/resources/Resources.h"
#include "game/GameTypes.h"
#include "game/data/ListWorldDataP.h"
#include "game/data/RoomData.h"
#include "game/data/WorldDataP.h"
#include "game/flow/CheckPoint.h"
#include "game/flow/CheckPointManager.h"
#include "tests/support/ContentWithScenes.h"
#include "tests/support/ExpectVector.h"
#include "tests/support/LogCapture.h"

using engine::GameObject;
using engine::Resources;
using engine::Vector3;

namespace {

// The game's rooms: every room of the world catalogue is a prefab under "Rooms/<world>/<room ID>" that begins
// at its own checkpoint, and the world scenes instance them. Nothing here ticks the engine: the scenes are
// built and activated, and their colliders answer casts at once.
class RoomContentTest : public ::testing::Test {
  protected:
    explicit RoomContentTest(const std::filesystem::path& root = ROOMRUN_CONTENT_DIR) {
        engine::PhysicsWorld::Install(engine);
        Resources::SetRoot(root);
        engine::RegisterModuleTypes();
        RegisterGameTypes();
        Resources::InstallSceneSource(engine.Scenes());
    }

    static std::shared_ptr<ListWorldDataP> Worlds() {
        return Resources::LoadAsset<ListWorldDataP>("Datas/_List/Worlds");
    }
    static CheckPointManager* Manager() {
        GameObject* object = GameObject::Find("CheckPointManager");
        return object ? object->GetComponent<CheckPointManager>() : nullptr;
    }
    // Where the floor under `point` is, cast from half a metre above it; nothing when there is none within 1
    // m.
    static std::optional<Vector3> FloorUnder(const Vector3& point) {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(point + Vector3{0.f, 0.5f, 0.f}, {0.f, -1.f, 0.f}, hit, 1.f,
                                      engine::Physics::DefaultRaycastLayers,
                                      engine::QueryTriggerInteraction::Ignore))
            return std::nullopt;
        return hit.point;
    }

    engine::Engine engine;
    LogCapture log;
};

TEST_F(RoomContentTest, EveryRoomOfTheCatalogueIsAPrefabThatBeginsAtItsOwnCheckPoint) {
    const auto worlds = Worlds();
    ASSERT_NE(worlds, nullptr);
    ASSERT_FALSE(worlds->Datas.empty());
    for (const auto& world : worlds->Datas) {
        EXPECT_GE(world->Datas.size(), 5u) << world->ID;
        for (const auto& room : world->Datas) {
            const std::string path = "Rooms/" + world->Name + "/" + room->ID;
            SCOPED_TRACE(path);
            GameObject* prefab = Resources::LoadPrefab(path);
            ASSERT_NE(prefab, nullptr);
            const std::vector<CheckPoint*> checkpoints = prefab->GetComponentsInChildren<CheckPoint>(true);
            ASSERT_EQ(checkpoints.size(), 1u);
            const CheckPoint& checkpoint = *checkpoints.front();
            EXPECT_EQ(checkpoint.Data, room);
            // The player is placed at the start point and reaches the room there, so it stands in the volume.
            const auto* volume = checkpoint.gameObject().GetComponent<engine::BoxCollider>();
            ASSERT_TRUE(volume && volume->isTrigger && checkpoint.StartPoint);
            const Vector3 start =
                checkpoint.transform().InverseTransformPoint(checkpoint.StartPoint->Position());
            const Vector3 offset = glm::abs(start - volume->center) - volume->size * 0.5f;
            EXPECT_LT(glm::max(offset.x, glm::max(offset.y, offset.z)), 0.f) << "the start point is outside";
            // Reaching the very last room completes the game; the last room of any other world does not.
            EXPECT_EQ(room->IsLastRoom, world == worlds->Datas.back() && room == world->Datas.back());
        }
    }
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

class WorldRoomsTest : public RoomContentTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(WorldRoomsTest, TheWorldInstancesItsRoomsInPlayOrderWhereTheirDataPlacesThem) {
    std::shared_ptr<WorldDataP> world;
    for (const auto& candidate : Worlds()->Datas)
        if (candidate->Name == GetParam()) world = candidate;
    ASSERT_NE(world, nullptr);
    ASSERT_TRUE(engine.Scenes().LoadFirstScene(world->Name));
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    ASSERT_NE(Manager(), nullptr);

    std::vector<std::string> listed;
    for (const auto& room : Manager()->GetAllRoomData())
        listed.push_back(room->ID);
    std::vector<std::string> catalogued;
    for (const auto& room : world->Datas)
        catalogued.push_back(room->ID);
    EXPECT_EQ(listed, catalogued);

    for (const auto& checkpoint : Manager()->rooms) {
        ASSERT_TRUE(checkpoint && checkpoint->Data && checkpoint->StartPoint);
        SCOPED_TRACE(checkpoint->Data->ID);
        const engine::Transform* room = checkpoint->transform().Parent();
        ASSERT_NE(room, nullptr);
        ExpectNear(room->Position(), checkpoint->Data->ScenePosition, 1e-4f);
        ExpectNear(room->EulerAngles(), checkpoint->Data->SceneEulerAngles, 1e-3f);
        const Vector3 start = checkpoint->StartPoint->Position();
        const std::optional<Vector3> floor = FloorUnder(start);
        ASSERT_TRUE(floor) << "no floor under the start point";
        EXPECT_NEAR(floor->y, start.y, 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldRoomsTest, ::testing::Values("World1", "World2", "World3"));

// A fixture scene holds one room alone, renamed, moved and turned by its instance, and a checkpoint manager
// that lists the room's checkpoint through the instance.
class RoomAloneTest : public RoomContentTest {
  protected:
    RoomAloneTest()
        : RoomContentTest(ContentWithScenes("RoomAloneTest", ROOMRUN_TEST_DATA_DIR "/rooms/scenes")) {}
};

TEST_F(RoomAloneTest, TheManagerFindsTheCheckPointOfTheRoomWhereTheInstanceStands) {
    ASSERT_TRUE(engine.Scenes().LoadFirstScene("OneRoom"));
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    ASSERT_NE(Manager(), nullptr);

    CheckPoint* checkpoint = Manager()->FindRoom("w1_room_4");
    ASSERT_NE(checkpoint, nullptr);
    EXPECT_EQ(checkpoint->Data, Resources::LoadAsset<RoomData>("Datas/Rooms/World1/Room4"));
    EXPECT_EQ(Manager()->GetCurrentRoom(), checkpoint);
    EXPECT_EQ(checkpoint->transform().Parent(), &GameObject::Find("LavaHall")->transform());

    // The prefab's own start point, moved and turned as the scene places the instance.
    const engine::Transform& prefab = Resources::LoadPrefab("Rooms/World1/w1_room_4")->transform();
    const Vector3 local = prefab.InverseTransformPoint(prefab.Find("CheckPoint/StartPoint")->Position());
    const Vector3 expected = Vector3{20.f, 0.f, -10.f} + engine::EulerToRotation({0.f, 90.f, 0.f}) * local;
    ExpectNear(checkpoint->StartPoint->Position(), expected, 1e-4f);
    // The room's floor came along with it.
    const std::optional<Vector3> floor = FloorUnder(expected);
    ASSERT_TRUE(floor) << "no floor under the start point";
    EXPECT_NEAR(floor->y, expected.y, 0.05f);
}

}  // namespace

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "game/player/triggers/PlayerTriggerArea.h"
#include "tests/game/player/triggers/TriggerFixture.h"

using engine::GameObject;
using engine::Vector3;
using Events = std::vector<std::string>;

namespace {

const Vector3 Outside{10.f, 0.f, 0.f};

class PlayerTriggerManagerTest : public TriggerFixture {
  protected:
    // A PlayerTriggerArea whose listeners note "<name>.Enter" and "<name>.Exit".
    PlayerTriggerArea* Area(const std::string& name, const Vector3& center) {
        auto* area = Volume(name, center)->AddComponent<PlayerTriggerArea>();
        listeners.push_back(area->OnTriggerPlayerEnter.Add(
            [this, name](PlayerP&) { events.Record(EventRecorder::Contact::Enter, name); }));
        listeners.push_back(area->OnTriggerPlayerExit.Add(
            [this, name](PlayerP&) { events.Record(EventRecorder::Contact::Exit, name); }));
        return area;
    }

    std::vector<engine::Subscription> listeners;
};

TEST_F(PlayerTriggerManagerTest, EnterAndExitReachAnAreaOncePerContact) {
    Area("Lava", {0.f, 1.f, 0.f});
    Walk(Outside);
    Walk({0.f, 0.f, 0.f}, 10);
    EXPECT_EQ(events.Events(), Events{"Lava.Enter"});
    Walk(Outside, 5);
    Walk({0.5f, 0.f, 0.f}, 3);
    EXPECT_EQ(events.Events(), (Events{"Lava.Enter", "Lava.Exit", "Lava.Enter"}));
}

TEST_F(PlayerTriggerManagerTest, ACheckPointIsReachedThroughTheManager) {
    GameObject* gate = Volume("Gate", Outside);
    auto* checkPoint = Add<CheckPointLike>(*gate);
    Add<EnterProbe>(*gate);  // only the first enter trigger of an object hears the player
    engine.Tick();
    EXPECT_FALSE(checkPoint->unlocked);

    Walk(Outside, 5);
    EXPECT_TRUE(checkPoint->unlocked);
    EXPECT_EQ(checkPoint->reachedBy, player);
    EXPECT_EQ(checkPoint->entries, 1);
    EXPECT_TRUE(events.Events().empty());
}

TEST_F(PlayerTriggerManagerTest, StaysArePacedByTheDelayUntilThePlayerLeaves) {
    GameObject* creator = Volume("ItemCreator", Outside);
    Add<EnterProbe>(*creator);
    auto* stays = Add<StayProbe>(*creator);
    engine.RunFrames(5);

    player->transform().SetPosition(Outside);
    engine.Tick();
    // One contact: the enter call and the stay registration come together.
    EXPECT_EQ(events.Events(), Events{"ItemCreator.Enter"});
    EXPECT_EQ(manager->StayingTriggers().count(creator->GetInstanceID()), 1u);

    const long long entered = engine::Time::FrameCount();
    engine.RunFrames(60);
    ASSERT_GE(stays->frames.size(), 4u);
    EXPECT_LE(stays->frames.front() - entered, StayFrames);
    for (size_t i = 1; i < stays->frames.size(); ++i)
        EXPECT_EQ(stays->frames[i] - stays->frames[i - 1], StayFrames)
            << "between stay " << i - 1 << " and " << i;

    Walk({0.f, 0.f, 0.f});
    const size_t before = stays->frames.size();
    engine.RunFrames(30);
    EXPECT_EQ(stays->frames.size(), before);
    EXPECT_TRUE(manager->StayingTriggers().empty());
}

struct LeaveCase {
    const char* name;
    bool solid;  // met only through a replay: the physics engine reports no contact with a solid collider
    std::function<void(GameObject&)> leave;
    bool hearsExit;
};
void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}

class PlayerTriggerLeaveTest : public PlayerTriggerManagerTest,
                               public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(PlayerTriggerLeaveTest, AVolumeThatGoesAwayStopsReceivingStays) {
    GameObject* volume = Volume("Chest", {0.f, 1.f, 0.f}, GetParam().solid);
    Add<EnterProbe>(*volume);
    Add<ExitProbe>(*volume);
    // A weak handle: the probe goes with its object when the object is destroyed.
    const engine::Ref<StayProbe> stays = Add<StayProbe>(*volume);
    engine.Tick();
    manager->CheckEnterTrigger();
    engine.RunFrames(2 * StayFrames);
    ASSERT_FALSE(stays->frames.empty());
    ASSERT_EQ(manager->StayingTriggers().size(), 1u);

    GetParam().leave(*volume);
    const size_t before = stays->frames.size();
    engine.RunFrames(2 * StayFrames);
    if (stays) {
        EXPECT_EQ(stays->frames.size(), before);
    }
    EXPECT_TRUE(manager->StayingTriggers().empty());
    EXPECT_EQ(events.Events(),
              GetParam().hearsExit ? (Events{"Chest.Enter", "Chest.Exit"}) : Events{"Chest.Enter"});
}

void DisableCollider(GameObject& object) {
    object.GetComponent<engine::Collider>()->SetEnabled(false);
}

INSTANTIATE_TEST_SUITE_P(
    Leaves, PlayerTriggerLeaveTest,
    ::testing::Values(LeaveCase{"TriggerColliderDisabled", false, DisableCollider, true},
                      LeaveCase{"SolidColliderDisabled", true, DisableCollider, false},
                      // Its components go before its collider: nothing of it is left to hear the exit.
                      LeaveCase{"ObjectDestroyed", false, [](GameObject& o) { GameObject::Destroy(&o); },
                                false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerTriggerManagerTest, ATeleportReplaysTheExitAndTheEnterAtOnce) {
    Area("Stream", {0.f, 1.f, 0.f});
    auto* stays = Add<StayProbe>(*GameObject::Find("Stream"));
    auto* checkPoint = Add<CheckPointLike>(*Volume("Gate", Outside));
    engine.RunFrames(StayFrames);
    ASSERT_EQ(events.Events(), Events{"Stream.Enter"});
    ASSERT_FALSE(stays->frames.empty());

    // As the player's placement does it.
    manager->CheckExitTrigger();
    player->SetPosition(Outside, engine::IdentityRotation);
    manager->CheckEnterTrigger();
    EXPECT_EQ(events.Events(), (Events{"Stream.Enter", "Stream.Exit"}));
    EXPECT_TRUE(manager->StayingTriggers().empty());
    EXPECT_EQ(checkPoint->entries, 1);

    // The physics engine sees the same move later; nothing is delivered twice.
    const size_t staysBefore = stays->frames.size();
    engine.RunFrames(2 * StayFrames);
    EXPECT_EQ(events.Events(), (Events{"Stream.Enter", "Stream.Exit"}));
    EXPECT_EQ(checkPoint->entries, 1);
    EXPECT_EQ(stays->frames.size(), staysBefore);

    Walk({0.f, 0.f, 0.f}, 3);
    EXPECT_EQ(events.Events(), (Events{"Stream.Enter", "Stream.Exit", "Stream.Enter"}));
}

// The physics engine reports no contact with a solid collider: only placements meet it, and a placement
// away from one the player merely walked up to is no exit.
TEST_F(PlayerTriggerManagerTest, PlacementsMeetASolidVolumeWithAnEnterBeforeEachExit) {
    GameObject* crate = Volume("Crate", {0.f, 1.f, 1.2f}, true);  // its face 0.3 m inside the capsule
    Add<EnterProbe>(*crate);
    Add<ExitProbe>(*crate);
    engine.RunFrames(3);
    ASSERT_TRUE(events.Events().empty());

    player->SetPosition(Outside, engine::IdentityRotation);
    EXPECT_TRUE(events.Events().empty());
    player->SetPosition(Vector3{0.f}, engine::IdentityRotation);
    EXPECT_EQ(events.Events(), Events{"Crate.Enter"});
    engine.RunFrames(3);
    player->SetPosition(Outside, engine::IdentityRotation);
    EXPECT_EQ(events.Events(), (Events{"Crate.Enter", "Crate.Exit"}));
}

TEST_F(PlayerTriggerManagerTest, OverlapseFindsWhatTouchesTheCapsuleOnly) {
    GameObject* feet = Volume("Feet", {0.f, -0.9f, 0.f});  // top at 0.1, under the capsule's bottom sphere
    GameObject* overHead = Volume("OverHead", {0.f, 3.2f, 0.f});  // bottom at 2.2, above the head
    GameObject* solid = Volume("Wall", {1.3f, 1.f, 0.f}, true);   // its face 0.2 inside the capsule
    engine.Tick();
    const std::vector<engine::Collider*> found = manager->Overlapse();
    const auto has = [&found](GameObject* object) {
        for (engine::Collider* collider : found)
            if (&collider->gameObject() == object) return true;
        return false;
    };
    EXPECT_TRUE(has(feet));
    EXPECT_TRUE(has(solid));
    EXPECT_FALSE(has(overHead));
}

}  // namespace

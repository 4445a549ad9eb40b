/*
 * Checks that a PlayerTrigger calls OnPlayerEnter for the real player alone, once per entry, and
 * that the type registry verifies after registration. A fake trap counts its strikes while other
 * character controllers, and then the player, are placed inside its volume.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/ModuleTypes.h"
#include "engine/resources/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/player/triggers/PlayerTrigger.h"
#include "tests/game/player/triggers/TriggerFixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class FakeTrap : public PlayerTrigger {
  public:
    int strikes = 0;
    PlayerP* struck = nullptr;
    void OnPlayerEnter(PlayerP& player) override {
        ++strikes;
        struck = &player;
    }
};

using PlayerTriggerTest = TriggerFixture;

TEST_F(PlayerTriggerTest, AHazardStrikesThePlayerOnlyAndOnlyOnEntering) {
    const Vector3 trapPlace{5.f, 1.f, 0.f};
    auto* trap = Volume("Trap", trapPlace)->AddComponent<FakeTrap>();
    // Nothing here assigns the collider: the trap has to find the one already on its object.
    EXPECT_NE(trap->mainCollider.Get(), nullptr);
    // Controllers that are not the player: a bot, and a capsule tagged "Player" with no PlayerP.
    GameObject* bot = GameObject::Create("Bot");
    bot->AddComponent<engine::CharacterController>();
    GameObject* decoy = GameObject::Create("Decoy");
    decoy->SetTag("Player");
    decoy->AddComponent<engine::CharacterController>();
    bot->transform().SetPosition(trapPlace);
    decoy->transform().SetPosition(trapPlace);
    engine.RunFrames(3);
    EXPECT_EQ(trap->strikes, 0);

    // Ten frames inside the volume must still give one strike, so staying does not count as
    // entering.
    Walk({5.f, 0.f, 0.f}, 10);
    EXPECT_EQ(trap->strikes, 1);
    EXPECT_EQ(trap->struck, player);
}

TEST_F(PlayerTriggerTest, TheTriggerTypesAreComplete) {
    // Both registrations run before Verify so that it covers the engine's types and the game's
    // together.
    engine::RegisterModuleTypes();
    RegisterGameTypes();
    EXPECT_TRUE(engine::TypeRegistry::Verify());
}

}  // namespace

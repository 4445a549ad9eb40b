/*
 * Checks how the hand IK component drives the full-body solver on the same character. Each test
 * builds a fresh character; toggling sets a target weight, frames move the current weight toward
 * it, and the result is read back from the solver's two hand effectors. A pose set with SetIK
 * reaches its effector at once, without a frame.
 */
#include <gtest/gtest.h>

#include "engine/anim/FullBodyIK.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/player/items/PlayerIKP.h"
#include "tests/support/ExpectVector.h"

namespace {

// A character with a solver and the hand IK over it, blending at 6 per second.
class PlayerIKTest : public ::testing::Test {
  protected:
    PlayerIKTest() {
        engine::GameObject* body = engine::GameObject::Create("Character");
        solver = body->AddComponent<engine::FullBodyIK>();
        hands = body->AddComponent<PlayerIKP>();
        hands->handWeight = 0.8f;
        hands->handWeightChange = 6.f;
    }

    void ExpectBothHandsAt(float weight) const {
        for (const engine::IKEffector* hand : {&solver->rightHandEffector, &solver->leftHandEffector}) {
            EXPECT_FLOAT_EQ(hand->positionWeight, weight);
            EXPECT_FLOAT_EQ(hand->rotationWeight, weight);
        }
    }

    engine::Engine engine;
    engine::FullBodyIK* solver = nullptr;
    PlayerIKP* hands = nullptr;
};

TEST_F(PlayerIKTest, BothHandsBlendTowardTheTargetWeightEveryFrame) {
    EXPECT_EQ(hands->ik.Get(), solver) << "found on the character";
    engine.Tick();
    ExpectBothHandsAt(0.f);

    hands->ToggleHandWeight(true);
    EXPECT_FLOAT_EQ(hands->targetHandWeight, 0.8f);
    engine.Tick();
    // The step is the share of the remaining gap closed in one frame. At 60 frames a second it is
    // 6 / 60 = 0.1, so the weight goes from 0 to 0.08, and after the release from about 0.8 to
    // 0.72.
    const float step = 6.f * engine::Time::DeltaTime();
    EXPECT_FLOAT_EQ(hands->currentHandWeight, 0.8f * step);
    ExpectBothHandsAt(hands->currentHandWeight);
    engine.RunFrames(120);
    EXPECT_NEAR(hands->currentHandWeight, 0.8f, 1e-3f);

    hands->ToggleHandWeight(false);
    engine.Tick();
    EXPECT_NEAR(hands->currentHandWeight, 0.8f * (1.f - step), 1e-3f);
    ExpectBothHandsAt(hands->currentHandWeight);
}

TEST_F(PlayerIKTest, EachHandHasItsOwnEffector) {
    EXPECT_EQ(hands->GetIKEffector(IKType::RightHand), &solver->rightHandEffector);
    EXPECT_EQ(hands->GetIKEffector(IKType::LeftHand), &solver->leftHandEffector);
    const engine::Quaternion turned = engine::EulerToRotation({0.f, 90.f, 0.f});
    // Only the left hand gets a pose, so the right one must stay at the origin.
    hands->SetIK(IKType::LeftHand, {1.f, 2.f, 3.f}, turned);
    ExpectNear(solver->leftHandEffector.position, {1.f, 2.f, 3.f});
    EXPECT_EQ(solver->leftHandEffector.rotation, turned);
    ExpectNear(solver->rightHandEffector.position, engine::Vector3{0.f});
}

}  // namespace

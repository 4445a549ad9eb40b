/*
 * Poses a primitive character through its CharacterRig and measures the bones, so that a pose is
 * judged by what the limbs do and not by stored rotations. An Animator supplies the state and its
 * normalised time, and the rig turns these into bone transforms. Two tests run engine frames to
 * see motion and blending over time; the pose table instead jumps to a moment and applies the pose
 * directly. ForwardSwing and Raised reduce a limb's rotation to a single number to compare.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "tests/engine/anim/AnimTestSupport.h"
#include "tests/engine/anim/RigTestModel.h"

using engine::AnimatorParameterType;
using engine::RigBone;

namespace {

using anim_test::Controller;
using anim_test::ForwardSwing;
using anim_test::Param;
using anim_test::Raised;
using anim_test::RigModel;
using anim_test::State;

class CharacterRigPoses : public anim_test::AnimFixture {};

TEST_F(CharacterRigPoses, AWalkCycleSwingsTheLegsPeriodicallyWithTheSpeedParameter) {
    struct Case {
        float moveSpeed;
        int frames;  // of 1/60 s
        // Degrees of forward swing; the right leg is expected at the negative. At half speed, 30
        // frames are 0.5 s but only a quarter of the stride, which gives 35 * 0.5 = 17.5.
        float leftLeg;
    };
    // A 1 s stride played at MoveSpeed: the left leg is forward at a quarter, back at three quarters.
    const Case cases[] = {
        {1.f, 15, 35.f},   {1.f, 30, 0.f}, {1.f, 45, -35.f}, {1.f, 75, 35.f},  // a second later, the same
        {0.5f, 30, 17.5f},  // half speed: half as far, half as fast
        {0.f, 15, 0.f},     // standing
    };
    for (const Case& c : cases) {
        RigModel model = RigModel::Build();
        auto locomotion = State("Locomotion");
        // Ties the playback rate of the state to MoveSpeed, so at 0 the stride stands still
        // however many frames run.
        locomotion.speedParameter = "MoveSpeed";
        engine::Animator* animator =
            Animate(Controller({Param("MoveSpeed", AnimatorParameterType::Float)}, {locomotion}), model.root);
        animator->SetFloat("MoveSpeed", c.moveSpeed);
        engine.RunFrames(c.frames);
        const std::string label = std::to_string(c.moveSpeed) + " after " + std::to_string(c.frames);
        EXPECT_NEAR(ForwardSwing(model.Bone(RigBone::LeftUpperLeg)), c.leftLeg, 0.05f) << label;
        EXPECT_NEAR(ForwardSwing(model.Bone(RigBone::RightUpperLeg)), -c.leftLeg, 0.05f) << label;
        // The arms swing against the legs; the hips dip as the legs spread.
        EXPECT_LE(ForwardSwing(model.Bone(RigBone::LeftUpperArm)) * c.leftLeg, 0.f) << label;
        // The dip depends on the spread, not on which leg leads: 0.96 m at 35 degrees either way,
        // 0.98 m at 17.5 and the full 1 m when standing.
        EXPECT_NEAR(model.Bone(RigBone::Hips).LocalPosition().y, 1.f - 0.04f * std::abs(c.leftLeg) / 35.f,
                    1e-3f)
            << label;
        engine::GameObject::Destroy(model.root);
    }
}

TEST_F(CharacterRigPoses, EachPoseShowsWhatItIsFor) {
    struct Case {
        const char* state;
        float normalizedTime;
        // Judges the posed model; "what" puts the same demand into words for the failure message.
        std::function<bool(const RigModel&)> holds;
        const char* what;
    };
    // Cases below capture this helper by reference, so it has to be declared before the table and
    // outlive it.
    const auto swing = [](const RigModel& m, RigBone bone) { return ForwardSwing(m.Bone(bone)); };
    const Case cases[] = {
        {"Falling", 0.5f,
         [](const RigModel& m) {
             // Raised is the height part of a unit vector, so above 0.5 means more than 30 degrees
             // above the horizontal.
             return Raised(m.Bone(RigBone::LeftUpperArm)) > 0.5f &&
                    Raised(m.Bone(RigBone::RightUpperArm)) > 0.5f;
         },
         "both arms up"},
        {"Climb", 0.25f,
         [](const RigModel& m) {
             // The margin of 0.2 asks for a visible difference between the arms. Half a pass later
             // the same margin must hold the other way round.
             return Raised(m.Bone(RigBone::LeftUpperArm)) > Raised(m.Bone(RigBone::RightUpperArm)) + 0.2f;
         },
         "the left hand reaches higher"},
        {"Climb", 0.75f,
         [](const RigModel& m) {
             return Raised(m.Bone(RigBone::RightUpperArm)) > Raised(m.Bone(RigBone::LeftUpperArm)) + 0.2f;
         },
         "then the right"},
        {"Attack", 0.3f, [](const RigModel& m) { return Raised(m.Bone(RigBone::RightUpperArm)) > 0.8f; },
         "the right arm is raised to strike"},
        {"Attack", 0.45f, [&](const RigModel& m) { return swing(m, RigBone::RightUpperArm) < 30.f; },
         "and swung down"},
        {"Attack", 1.f, [&](const RigModel& m) { return std::abs(swing(m, RigBone::RightUpperArm)) < 0.1f; },
         "and back at rest"},
        {"Click", 0.5f, [&](const RigModel& m) { return swing(m, RigBone::RightUpperArm) > 70.f; },
         "a hand pressing forward"},
        {"Open", 0.5f,
         [&](const RigModel& m) {
             return swing(m, RigBone::LeftUpperArm) > 60.f && swing(m, RigBone::RightUpperArm) > 60.f;
         },
         "both hands pulling"},
        {"UseItem", 0.5f, [&](const RigModel& m) { return swing(m, RigBone::RightUpperArm) > 80.f; },
         "the item held out"},
        {"Dead", 1.f,
         [](const RigModel& m) {
             const engine::Transform& hips = m.Bone(RigBone::Hips);
             // The body's up axis now points along -z, behind the model, and the hips have gone
             // from 1 m to 0.2 m.
             return (hips.LocalRotation() * engine::Vectors::Up).z < -0.99f &&
                    std::abs(hips.LocalPosition().y - 0.2f) < 1e-4f;
         },
         "lying on the back, hips sunk by 80 % of their height"},
        {"Landing", 0.5f,
         [](const RigModel& m) {
             const engine::Transform& hips = m.Bone(RigBone::Hips);
             return std::abs(hips.LocalScale().y - 0.85f) < 1e-4f &&
                    std::abs(hips.LocalPosition().y - 0.85f) < 1e-4f;
         },
         "squashed by 15 %, sunk as much"},
        {"HardLanding", 0.5f,
         [](const RigModel& m) { return std::abs(m.Bone(RigBone::Hips).LocalScale().y - 0.7f) < 1e-4f; },
         "squashed twice as deep"},
    };
    for (const Case& c : cases) {
        RigModel model = RigModel::Build();
        engine::Animator* animator = Animate(Controller({}, {State("Idle"), State(c.state)}), model.root);
        // This controller declares no parameters, so the rig must not look for a speed.
        model.rig->speedParameter.clear();
        animator->Play(c.state, c.normalizedTime);
        // Applied straight after Play with no frame between, so the pose is taken at exactly the
        // requested time.
        model.rig->ApplyPose(0.f);
        EXPECT_TRUE(c.holds(model)) << c.state << " at " << c.normalizedTime << ": " << c.what;
        engine::GameObject::Destroy(model.root);
    }
}

TEST_F(CharacterRigPoses, StatesMapToPosesAndACrossFadeBlendsThem) {
    RigModel model = RigModel::Build();
    // Only "Soar" gets an entry. "Stand" and "Wave" are left unmapped on purpose, to see how the
    // rig treats such states.
    model.rig->poses = {{"Soar", engine::PoseKind::Falling}};
    engine::Animator* animator =
        Animate(Controller({}, {State("Stand"), State("Soar"), State("Wave")}), model.root);
    model.rig->speedParameter.clear();
    const auto arm = [&] { return ForwardSwing(model.Bone(RigBone::LeftUpperArm)); };

    engine.RunFrames(1);
    EXPECT_LT(std::abs(arm()), 1.f) << "an unmapped state stands idle";
    // Told once for each unmapped state, when the rig first meets the graph.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[0].find("\"Stand\""), std::string::npos);
    EXPECT_NE(log.Lines()[1].find("\"Wave\""), std::string::npos);

    animator->CrossFade("Soar", 0.5f);
    // 15 frames are 0.25 s, half of the 0.5 s fade. The 20 after that bring it to about 0.58 s, so
    // the fade is over and Soar shows alone.
    engine.RunFrames(15);
    const float halfway = arm();
    engine.RunFrames(20);
    const float raised = arm();
    EXPECT_GT(raised, 130.f);
    EXPECT_GT(halfway, 0.3f * raised);
    EXPECT_LT(halfway, 0.7f * raised);

    // Weight 0 leaves the model in its rest pose.
    model.rig->weight = 0.f;
    engine.RunFrames(1);
    EXPECT_NEAR(arm(), 0.f, 1e-3f);
    // Compared exactly, so the hips must return to their rest position without leftover rounding.
    EXPECT_EQ(model.Bone(RigBone::Hips).LocalPosition(), engine::Vector3(0, 1, 0));
    // Still two lines after 37 frames, so the warnings are not repeated each frame.
    EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace

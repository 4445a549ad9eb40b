/*
 * Checks when the looping animation base calls Play: once at the start for autoPlay, or again on a
 * later enable when startInEnable is set. A subclass that just counts its plays is taken through a
 * table of switch settings, and each object goes from inactive to active, then off and on again,
 * with the count compared after each stage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "extension/animation/LoopingAnim.h"
#include "tests/support/TestWorld.h"

using VornExtension::Animation::LoopingAnim;

namespace {

// Counts the plays the base asks for.
class CountingAnim : public LoopingAnim {
  public:
    const char* TypeName() const override { return "CountingAnim"; }
    int plays = 0;
    void Play() override { ++plays; }
    void Stop() override {}
};

class LoopingAnimTest : public ::testing::Test, public TestWorld {};

TEST_F(LoopingAnimTest, AnAnimPlaysOnceAtStartOrOnEveryEnable) {
    struct Case {
        bool autoPlay;
        bool startInEnable;
        int playsAtStart;
        int playsAfterReEnable;
    };
    for (const Case& c : {Case{true, false, 1, 1}, Case{false, false, 0, 0}, Case{true, true, 1, 2},
                          Case{false, true, 1, 2}}) {
        SCOPED_TRACE(testing::Message()
                     << "autoPlay " << c.autoPlay << ", startInEnable " << c.startInEnable);
        engine::GameObject* object = engine::GameObject::Create("Anim");
        // Deactivated before the component is added, so both switches are in place by its first
        // enable.
        object->SetActive(false);
        auto* anim = object->AddComponent<CountingAnim>();
        anim->autoPlay = c.autoPlay;
        anim->startInEnable = c.startInEnable;
        engine.RunFrames(2);
        EXPECT_EQ(anim->plays, 0) << "nothing plays before the object is active";
        object->SetActive(true);
        engine.RunFrames(2);
        // With both switches on the count is 1, not 2: the enable and the start do not each add a
        // play.
        EXPECT_EQ(anim->plays, c.playsAtStart) << "the first enable and the start together";
        object->SetActive(false);
        object->SetActive(true);
        engine.RunFrames(2);
        EXPECT_EQ(anim->plays, c.playsAfterReEnable);
    }
}

}  // namespace

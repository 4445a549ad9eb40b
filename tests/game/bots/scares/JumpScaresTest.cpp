/*
 * Places single scares from their prefabs, takes the player in and out of their triggers and
 * checks what can be seen and how far MediumPulses() has risen. One test puts the ghost and the
 * lamp through the same course of entry, return, revive and re-arming; the other two follow the
 * ghost's rush and the lamp's spawned objects in detail. The player leaves before each repeated
 * Enter(), so that every visit is a new entry.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "extension/RecylableObject.h"
#include "game/bots/scares/JumpScareModel.h"
#include "game/bots/scares/JumpscareItem.h"
#include "tests/game/bots/scares/ScaresWorld.h"
#include "tests/support/ExpectVector.h"

namespace {

using JumpScaresTest = ScaresWorld;

// What the player sees of a scare that has run, and how level wiring re-arms it.
struct RearmableScare {
    std::string prefab;
    // Must be false while the scare is armed and true once it has run. It is read straight after
    // reArm with no frame between, so re-arming has to reset the visible state at once.
    std::function<bool(engine::GameObject& scare)> shown;
    std::function<void(engine::GameObject& scare)> reArm;
};

// The ghost's model is active while it waits and while it rushes, and is switched off on arrival,
// so its absence marks a finished scare.
bool GhostGone(engine::GameObject& scare) {
    return !scare.transform().Find("Model")->gameObject().ActiveSelf();
}
bool LampLit(engine::GameObject& scare) {
    return scare.transform().Find("Lamp/Light")->gameObject().ActiveSelf();
}
size_t SkullsUnderLamp(engine::GameObject& scare) {
    const engine::GameObject& point = scare.transform().Find("SpawnPoint")->gameObject();
    return point.GetComponentsInChildren<VornExtension::RecylableObject>().size();
}

TEST_F(JumpScaresTest, EachScareRunsOnceAndNotAgainUntilReArmed) {
    const std::vector<RearmableScare> scares{
        {"Prefabs/Bots/ScareGhost", GhostGone,
         [](engine::GameObject& scare) { Part<JumpScareModel>(scare, "Trigger").Revive(); }},
        {"Prefabs/Bots/ScareLamp", LampLit,
         [](engine::GameObject& scare) { Part<JumpscareItem>(scare, "Trigger").Revive(); }},
    };
    for (const RearmableScare& kind : scares) {
        SCOPED_TRACE(kind.prefab);
        engine::GameObject& scare = Place(kind.prefab);
        engine.RunFrames(2);
        EXPECT_FALSE(kind.shown(scare)) << "armed and quiet until the player comes";
        // Taken anew for each kind, because the count goes on rising: the lamp starts with the
        // ghost's two pulses already in it.
        const long before = MediumPulses();

        Enter(scare);
        // Long enough for the ghost to arrive, which GhostGone needs; on entry its model is still
        // visible.
        engine.RunFrames(60);
        EXPECT_TRUE(kind.shown(scare));
        EXPECT_EQ(MediumPulses(), before + 1);

        Leave();
        // Neither this entry nor the one after the revive may add a pulse. A scare that a revive
        // armed again would bring the total to before + 2.
        Enter(scare);
        DieAndRevive();
        Leave();
        Enter(scare);
        EXPECT_EQ(MediumPulses(), before + 1) << "a second visit, before or after a revive, scares no more";

        Leave();
        kind.reArm(scare);
        EXPECT_FALSE(kind.shown(scare));
        Enter(scare);
        engine.RunFrames(60);
        EXPECT_TRUE(kind.shown(scare));
        EXPECT_EQ(MediumPulses(), before + 2) << "re-armed, it runs once more";
        Leave();
        // Switched off so that it plays no part while the next kind is tested.
        scare.SetActive(false);
    }
}

TEST_F(JumpScaresTest, TheGhostRushesToItsEndInItsTimeAndComesBackToItsWaitingPointWhenReArmed) {
    engine::GameObject& scare = Place("Prefabs/Bots/ScareGhost");
    auto& ghost = Part<JumpScareModel>(scare, "Trigger");
    engine::GameObject& bones = Find(scare, "Bones");
    engine.RunFrames(2);
    const engine::Vector3 wait = ghost.WaitMove->Position();
    const engine::Vector3 end = ghost.PointMove->Position();
    ExpectNear(ghost.Model->Position(), wait, 1e-4f);
    EXPECT_FALSE(bones.ActiveSelf());

    Enter(scare);
    EXPECT_TRUE(bones.ActiveSelf()) << "the props appear with the scare";
    EXPECT_TRUE(ghost.Model->gameObject().ActiveSelf());
    // Relies on Enter() returning early in the rush: the model has left its waiting point but has
    // not covered the whole distance.
    const float along = glm::distance(ghost.Model->Position(), wait);
    EXPECT_GT(along, 0.f);
    EXPECT_LT(along, glm::distance(end, wait)) << "on its way, not there yet";

    // The division gives the frames the rush takes, the cast drops the fraction, and two more
    // frames cover it and the arrival. With timeMove 0.51 and Frame 0.02 that is 25.5, cut to 25,
    // then 27 frames.
    engine.RunFrames(static_cast<long long>(ghost.timeMove / Frame) + 2);
    ExpectNear(ghost.Model->Position(), end, 1e-3f);
    EXPECT_FALSE(ghost.Model->gameObject().ActiveSelf()) << "it vanishes where it arrives";

    // Re-armed halfway through a second rush, it stands again where it waits and stays there.
    Leave();
    // Without this first Revive() the finished scare would ignore the next entry and there would
    // be no second rush to interrupt.
    ghost.Revive();
    Enter(scare);
    engine.RunFrames(static_cast<long long>(ghost.timeMove / Frame / 2));
    ghost.Revive();
    // Waits longer than a whole rush, so a movement that Revive() failed to stop would have
    // reached the end and switched the model off.
    engine.RunFrames(static_cast<long long>(ghost.timeMove / Frame) + 2);
    EXPECT_TRUE(ghost.Model->gameObject().ActiveSelf());
    ExpectNear(ghost.Model->Position(), wait, 1e-4f);
}

TEST_F(JumpScaresTest, TheLampSpawnsItsObjectsUnderItsPointOnceAndTheLightGoesOutWhenReArmed) {
    engine::GameObject& scare = Place("Prefabs/Bots/ScareLamp");
    auto& lamp = Part<JumpscareItem>(scare, "Trigger");
    engine.RunFrames(2);
    EXPECT_EQ(SkullsUnderLamp(scare), 0u);

    Enter(scare);
    // Measured against the lamp's own list, so the prefab may change how many objects it spawns
    // without breaking the test.
    EXPECT_EQ(SkullsUnderLamp(scare), lamp.recylableObjects.size());
    for (auto* skull :
         lamp.pointSpawn->gameObject().GetComponentsInChildren<VornExtension::RecylableObject>())
        ExpectNear(skull->transform().LocalPosition(), engine::Vector3{0.f}, 1e-5f);
    Leave();
    Enter(scare);
    EXPECT_EQ(SkullsUnderLamp(scare), lamp.recylableObjects.size()) << "nothing more on a second visit";

    lamp.Revive();
    EXPECT_FALSE(LampLit(scare));
    EXPECT_EQ(SkullsUnderLamp(scare), lamp.recylableObjects.size()) << "what was spawned stays";
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/level/hazards/LavaTrap.h"
#include "game/level/hazards/Trap.h"
#include "game/player/triggers/PlayerTriggerArea.h"
#include "tests/game/level/hazards/HazardsWorld.h"

using engine::GameObject;
using engine::Vector3;
using VornExtension::RecylableObject;

namespace {

// A lava room beside the player: its area 6 m square around (10, 1, 0) with the given spawn points in a
// row, a warning and a lava piece that return to their pool after 0.9 s. Every frame, the warnings and
// pieces that came out are written down with the game time and the point they belong to.
class LavaTrapTest : public HazardsWorld {
  protected:
    void Build(int pointCount, bool strike) {
        area = Volume("LavaArea", {10.f, 1.f, 0.f}, {6.f, 2.f, 6.f})
                   ->gameObject()
                   .AddComponent<PlayerTriggerArea>();
        GameObject* room = Object("LavaRoom", {10.f, 0.f, 0.f});
        for (int i = 0; i < pointCount; ++i) {
            GameObject* point = Child(*room, "Point" + std::to_string(i));
            point->transform().SetLocalPosition({static_cast<float>(i) - 1.f, 0.f, 2.f});
            points.push_back(point);
        }
        for (RecylableObject* source : {&warning, &piece}) {
            source->isAutoRecyle = true;
            source->timeAutoRecyle = 0.9f;
        }
        piece.gameObject().AddComponent<engine::BoxCollider>()->isTrigger = true;
        piece.gameObject().GetComponent<engine::BoxCollider>()->SetEnabled(false);
        lava = room->AddComponent<LavaTrap>();
        lava->checkLavaBot = strike;
        for (GameObject* point : points)
            lava->trans.emplace_back(&point->transform());
        lava->playerTriggerArea = engine::Ref<PlayerTriggerArea>(area);
        lava->_recylableObject = engine::Ref<RecylableObject>(&piece);
        lava->warning = engine::Ref<RecylableObject>(&warning);
        engine.Tick();
        watch = engine.AddHook(engine::FramePhase::EndOfFrame, [this] { Watch(); });
    }
    ~LavaTrapTest() override { engine.RemoveHook(watch); }

    struct Sighting {
        float time;
        std::string point;  // the point's name; for warnings, the point 1 m below
    };

    void Watch() {
        for (auto [source, seen, log] :
             {std::tuple{&warning, &seenWarnings, &warnings}, std::tuple{&piece, &seenPieces, &pieces}}) {
            std::set<RecylableObject*> now;
            for (RecylableObject* copy : InUse(*source)) {
                now.insert(copy);
                if (!seen->contains(copy))
                    log->push_back({engine::Time::GameTime(), PointOf(*copy, source == &warning)});
            }
            *seen = std::move(now);
        }
    }
    std::string PointOf(const RecylableObject& copy, bool isWarning) const {
        for (GameObject* point : points) {
            const Vector3 expected =
                point->transform().Position() + Vector3{0.f, isWarning ? LavaTrap::WarningHeight : 0.f, 0.f};
            const bool placed = isWarning ? glm::distance(copy.transform().Position(), expected) < 1e-4f
                                          : copy.transform().Parent() == &point->transform() &&
                                                copy.transform().LocalPosition() == Vector3{0.f};
            if (placed) return point->Name();
        }
        return "elsewhere";
    }

    void Enter() { PlacePlayer({10.f, 0.f, 0.f}); }
    void Leave() { PlacePlayer({0.f, 0.f, 0.f}); }

    RecylableObject& warning = Template("Warning");
    RecylableObject& piece = Template("Lava");
    PlayerTriggerArea* area = nullptr;
    LavaTrap* lava = nullptr;
    std::vector<GameObject*> points;
    std::set<RecylableObject*> seenWarnings, seenPieces;
    std::vector<Sighting> warnings, pieces;
    int watch = 0;
};

// With two points each wave must use both; the shuffle only decides which comes first.
TEST_F(LavaTrapTest, WithTwoPointsEveryWaveWarnsAndPutsLavaOnBothInARandomOrder) {
    Build(2, false);
    Enter();
    const float enteredAt = engine::Time::GameTime();
    RunSeconds(12 * LavaTrap::WaveInterval - 0.1f);

    ASSERT_EQ(warnings.size(), 24u);
    ASSERT_EQ(pieces.size(), 24u);
    std::set<std::string> firsts;
    for (size_t wave = 0; wave < 12; ++wave) {
        SCOPED_TRACE("wave " + std::to_string(wave));
        const Sighting& a = warnings[2 * wave];
        const Sighting& b = warnings[2 * wave + 1];
        EXPECT_NE(a.point, b.point);
        EXPECT_NE(a.point, "elsewhere");
        EXPECT_NE(b.point, "elsewhere");
        // Each point's warning comes first and its lava LavaDelay later, one point after the other.
        EXPECT_EQ(pieces[2 * wave].point, a.point);
        EXPECT_EQ(pieces[2 * wave + 1].point, b.point);
        EXPECT_NEAR(pieces[2 * wave].time - a.time, LavaTrap::LavaDelay, Frame + 1e-4f);
        EXPECT_NEAR(b.time, pieces[2 * wave].time, 1e-4f);
        EXPECT_NEAR(a.time - enteredAt, static_cast<float>(wave) * LavaTrap::WaveInterval + Frame,
                    static_cast<float>(wave + 1) * Frame + 1e-3f);
        firsts.insert(a.point);
    }
    EXPECT_EQ(firsts.size(), 2u) << "over twelve waves, each point came first at least once";
}

TEST_F(LavaTrapTest, TheWavesStopWhenThePlayerLeavesAndResumeWhenTheyReturn) {
    Build(4, false);
    Enter();
    // Leaves during the second wave, after its first warning.
    RunSeconds(LavaTrap::WaveInterval + 0.2f);
    ASSERT_EQ(warnings.size(), 3u);
    Leave();
    RunSeconds(3 * LavaTrap::WaveInterval);
    EXPECT_EQ(warnings.size(), 4u) << "the wave under way still ends";
    EXPECT_EQ(pieces.size(), 4u);

    // A new visit starts a wave at once, whatever time the last one began.
    Enter();
    RunSeconds(0.1f);
    EXPECT_EQ(warnings.size(), 5u);
    std::set<std::string> used;
    for (const Sighting& sighting : pieces)
        used.insert(sighting.point);
    EXPECT_GE(used.size(), 2u);
}

TEST_F(LavaTrapTest, EnteringAndLeavingWithinOneFrameStartsNoWave) {
    Build(2, false);
    area->OnPlayerEnter(*player);
    area->OnPlayerExit(*player);
    RunSeconds(2 * LavaTrap::WaveInterval);
    EXPECT_TRUE(warnings.empty());
    EXPECT_FALSE(lava->checkTrigger);
}

// Lava with a Trap on it, the player standing across both points: the warnings leave them alive, the
// first piece kills them, and the wave goes on to its second point.
TEST_F(LavaTrapTest, AWaveMarksTwoPointsAndItsLavaKillsThePlayerStandingThere) {
    piece.gameObject().AddComponent<Trap>();
    Build(2, false);
    piece.gameObject().GetComponent<engine::BoxCollider>()->SetEnabled(true);
    PlacePlayer({9.5f, 0.f, 2.f});
    while (warnings.empty())
        engine.Tick();
    const float warnedAt = engine::Time::GameTime();
    while (pieces.empty()) {
        engine.Tick();
        ASSERT_TRUE(player->IsAlive()) << "a warning alone does not kill";
    }
    EXPECT_NEAR(pieces[0].time - warnedAt, LavaTrap::LavaDelay, Frame + 1e-4f);
    RunSeconds(3 * Frame);
    EXPECT_FALSE(player->IsAlive()) << "the lava piece killed the player";
    RunSeconds(LavaTrap::LavaDelay + Frame);
    ASSERT_EQ(warnings.size(), 2u);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_NE(warnings[0].point, warnings[1].point);
    EXPECT_EQ(std::set<std::string>({pieces[0].point, pieces[1].point}),
              (std::set<std::string>{"Point0", "Point1"}));
}

// Strike mode: the piece comes with its warning and its collider strikes once, for a tenth of a second.
TEST_F(LavaTrapTest, InStrikeModeEachPieceStrikesBrieflyAMomentAfterItAppears) {
    Build(2, true);
    Enter();
    std::vector<std::pair<float, float>> strikes;  // game times the collider went on and off
    std::map<RecylableObject*, bool> wasOn;
    for (int frame = 0; frame < 120; ++frame) {
        engine.Tick();
        for (RecylableObject* copy : InUse(piece)) {
            const bool on = copy->gameObject().GetComponent<engine::BoxCollider>()->IsEnabled();
            if (on && !wasOn[copy]) strikes.push_back({engine::Time::GameTime(), 0.f});
            if (!on && wasOn[copy]) strikes.back().second = engine::Time::GameTime();
            wasOn[copy] = on;
        }
    }
    ASSERT_EQ(warnings.size(), 2u);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_NEAR(pieces[0].time, warnings[0].time, 1e-4f) << "no wait between the warning and the piece";
    ASSERT_EQ(strikes.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(strikes[i].first - pieces[i].time, LavaTrap::StrikeDelay, Frame + 1e-4f);
        EXPECT_NEAR(strikes[i].second - strikes[i].first, LavaTrap::StrikeTime, Frame + 1e-4f);
    }
    EXPECT_NEAR(pieces[1].time - pieces[0].time, LavaTrap::StrikeDelay + LavaTrap::StrikeTime, 2 * Frame);
}

}  // namespace

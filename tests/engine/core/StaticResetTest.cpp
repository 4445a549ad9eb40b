#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

namespace {

// What the statics below went through, across runs.
std::vector<std::string>& History() {
    static std::vector<std::string> history;
    return history;
}

// Cannot be copied; says when it is made and when it goes.
struct Tracked {
    explicit Tracked(std::string name) : name(std::move(name)) { History().push_back("made " + this->name); }
    Tracked(const Tracked&) = delete;
    ~Tracked() { History().push_back("gone " + name); }
    std::string name;
};

engine::Static<Tracked> first{"first"};
engine::Static<Tracked> second{"second"};
engine::Static<Tracked> third{"third"};
engine::Static<std::unique_ptr<Tracked>> owned;

engine::Static<Tracked> later{"later"};
// Reaches `later` as it goes, after `later` itself went.
struct ReachesLater {
    ~ReachesLater() { History().push_back("reached " + later->name); }
};
engine::Static<ReachesLater> reachesLater;

struct LogsAsItGoes {
    ~LogsAsItGoes() { engine::Log::Error("a static complains as it goes"); }
};
engine::Static<LogsAsItGoes> logsAsItGoes;

class StaticResetTest : public ::testing::Test {
  protected:
    StaticResetTest() { History().clear(); }
};

TEST_F(StaticResetTest, TheLastStaticMadeIsTheFirstReset) {
    {
        engine::Engine engine;
        // Made in another order than they are declared in.
        second->name = "second, changed in the run";
        *first;
        *third;
    }
    EXPECT_EQ(History(), (std::vector<std::string>{"made second", "made first", "made third", "gone third",
                                                   "gone first", "gone second, changed in the run"}));
    History().clear();
    EXPECT_EQ(second->name, "second") << "the next run makes it afresh from its initial value";
    EXPECT_EQ(History(), (std::vector<std::string>{"made second"}));
    engine::StaticReset::ResetAll();
}

TEST_F(StaticResetTest, ANonCopyableStaticIsEmptiedAtShutdownAndItsContentDestroyed) {
    {
        engine::Engine engine;
        EXPECT_EQ(*owned, nullptr);
        owned = std::make_unique<Tracked>("owned");
    }
    EXPECT_EQ(History(), (std::vector<std::string>{"made owned", "gone owned"}));
    EXPECT_EQ(*owned, nullptr);
    engine::StaticReset::ResetAll();
}

TEST_F(StaticResetTest, AStaticReachedWhileResettingStartsTheNextRunFreshAndGoesWithIt) {
    {
        engine::Engine engine;
        *reachesLater;
        later->name = "later, changed in the run";
    }
    EXPECT_EQ(History(), (std::vector<std::string>{"made later", "gone later, changed in the run",
                                                   "made later", "reached later"}));
    History().clear();
    { engine::Engine next; }
    EXPECT_EQ(History(), (std::vector<std::string>{"gone later"}));
}

TEST_F(StaticResetTest, WhatAStaticLogsAsItGoesCountsInTheRunThatEnds) {
    engine::Log::SetQuiet(true);
    {
        engine::Engine engine;
        *logsAsItGoes;  // made before anything of the run was logged
    }
    {
        engine::Engine next;
        EXPECT_EQ(engine::Log::ErrorCount(), 0);
    }
    engine::Log::SetQuiet(false);
}

}  // namespace

/*
 * Asks scare components for their ContentProblems() and compares the fields these name. The
 * prefabs must report nothing; then components added in code, with chosen values left out, must
 * report exactly the fields listed for their case. Fields() reduces each problem to its field
 * name, so messages can be reworded without touching the test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/FieldProblem.h"
#include "engine/core/GameObject.h"
#include "extension/RecylableObject.h"
#include "game/bots/scares/JumpScareModel.h"
#include "game/bots/scares/JumpscareItem.h"
#include "game/bots/scares/RayFire.h"
#include "tests/game/bots/scares/ScaresWorld.h"

namespace {

using ScareContentTest = ScaresWorld;

// Keeps order and duplicates, so a case also fails when fields are reported in another order or
// one is named twice.
std::vector<std::string> Fields(const std::vector<engine::FieldProblem>& problems) {
    std::vector<std::string> fields;
    for (const engine::FieldProblem& problem : problems)
        fields.push_back(problem.field);
    return fields;
}

// The content's scares have all they play with; each missing piece is named by its field.
TEST_F(ScareContentTest, AScareMissingWhatItPlaysWithNamesTheField) {
    for (const char* prefab :
         {"Prefabs/Bots/ScareGhost", "Prefabs/Bots/ScareLamp", "Prefabs/Bots/RayFireWall"}) {
        engine::GameObject& scare = Place(prefab);
        for (const auto* component : scare.GetComponentsInChildren<engine::Component>(true))
            EXPECT_TRUE(component->ContentProblems().empty()) << prefab << " " << component->TypeName();
    }

    struct Case {
        const char* name;
        // Adds the component to the object it is given and returns what it reports, so each call
        // needs an object of its own.
        std::function<std::vector<engine::FieldProblem>(engine::GameObject&)> problems;
        std::vector<std::string> fields;
    };
    const std::vector<Case> cases{
        {"a ghost without its model",
         [](engine::GameObject& object) { return object.AddComponent<JumpScareModel>()->ContentProblems(); },
         {"Model"}},
        {"a ghost with nowhere to wait or go and no time",
         [](engine::GameObject& object) {
             auto* ghost = object.AddComponent<JumpScareModel>();
             // Filled with the object itself because a ghost without a model names only Model, as
             // the case above shows, although its two points are unset as well.
             ghost->Model = engine::Ref<engine::Transform>(&object.transform());
             ghost->timeMove = 0.f;
             return ghost->ContentProblems();
         },
         {"WaitMove", "PointMove", "timeMove"}},
        {"a lamp without its light, spawning nowhere",
         [](engine::GameObject& object) {
             auto* lamp = object.AddComponent<JumpscareItem>();
             // Gives the lamp something to spawn, which is what makes the unset pointSpawn a
             // problem.
             lamp->recylableObjects.emplace_back(object.AddComponent<VornExtension::RecylableObject>());
             return lamp->ContentProblems();
         },
         {"lightObj", "pointSpawn"}},
        {"a wall without its monster, with a piece that cannot fly",
         [](engine::GameObject& object) {
             auto* wall = object.AddComponent<RayFire>();
             // The piece has no Rigidbody to be thrown with. The report names the list's field,
             // not the entry's index.
             wall->recylableObjects.emplace_back(object.AddComponent<VornExtension::RecylableObject>());
             return wall->ContentProblems();
         },
         {"monsterBot", "recylableObjects"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* object = Object(c.name);
        EXPECT_EQ(Fields(c.problems(*object)), c.fields);
    }
}

}  // namespace

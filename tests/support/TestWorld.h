#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <source_location>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/LogCapture.h"

// The headless engine of one test, its log captured, with what most tests of a scene need: frames run until
// a condition holds (the test fails when it does not in time) and boxes to build a small level from. The
// worlds built on it install the modules they test. A plain class, so that fixtures and benchmarks alike
// can build on it.
class TestWorld {
  public:
    explicit TestWorld(engine::EngineSettings settings = {}) : engine(settings) {}
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    // Ticks until `done` holds, at most `maxFrames` frames (100 s at 60 fps unless the test sets a deadline);
    // when it still does not, the test fails at the caller's line. Returns whether it held, so that a test
    // can stop there (ASSERT_TRUE).
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 6000,
                  std::source_location caller = std::source_location::current()) {
        for (int frame = 0; frame < maxFrames && !done(); ++frame)
            engine.Tick();
        if (done()) return true;
        ADD_FAILURE_AT(caller.file_name(), static_cast<int>(caller.line()))
            << "the awaited condition did not hold within " << maxFrames << " frames";
        return false;
    }
    // The frames that cover `seconds` of real time.
    void RunSeconds(double seconds) { engine.RunFrames(std::llround(seconds * engine.Settings().fps)); }

    // An object at `position`, under `parent` when given.
    static engine::GameObject* Object(const std::string& name,
                                      const engine::Vector3& position = engine::Vector3{0.f},
                                      engine::Transform* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create(name);
        if (parent) object->transform().SetParent(parent, false);
        object->transform().SetPosition(position);
        return object;
    }
    // An object under `parent`, where the parent is.
    static engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform().SetParent(&parent.transform(), false);
        return child;
    }
    // A solid box of `size` around `center`, turned by Euler `angles` in degrees.
    static engine::BoxCollider* Box(const std::string& name, const engine::Vector3& center,
                                    const engine::Vector3& size,
                                    const engine::Vector3& angles = engine::Vector3{0.f}) {
        engine::GameObject* object = Object(name, center);
        object->transform().SetEulerAngles(angles);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->size = size;
        return box;
    }
    // A trigger volume of `size` around `center`.
    static engine::BoxCollider* Volume(const std::string& name, const engine::Vector3& center,
                                       const engine::Vector3& size) {
        engine::BoxCollider* box = Box(name, center, size);
        box->isTrigger = true;
        return box;
    }

    EventRecorder events;  // outlives the engine, whose shutdown still reports trigger exits
    engine::Engine engine;
    LogCapture log;
};

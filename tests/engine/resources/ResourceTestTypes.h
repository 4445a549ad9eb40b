#pragma once
// Test-only authored types: a small catalogue of shop entries and a few components with refs.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/resources/DataAsset.h"
#include "tests/support/EventRecorder.h"

namespace resources_test {

enum class TestSlot { Hat, Glass };

struct TestTuning {
    float radius = 0.5f;
    int count = 1;
    std::vector<engine::Vector3> points;
};

class TestCatalogue;

class TestShopData : public engine::DataAsset {
  public:
    virtual int Kind() const = 0;
    std::string ID;
    int Price = 0;
    std::shared_ptr<TestCatalogue> Manager;
};

class Spinner : public engine::Component {
  public:
    float speed = 1.f;
    engine::Ref<engine::Transform> target;
    engine::Ref<Spinner> partner;
    engine::Ref<engine::GameObject> pointer;
    std::vector<engine::Ref<Spinner>> chain;

    // A spinner cannot turn backwards, and every link of its chain must be there.
    std::vector<engine::FieldProblem> ContentProblems() const override;
};

class TestSkin : public TestShopData {
  public:
    int Kind() const override { return 1; }
    TestSlot Slot = TestSlot::Hat;
    engine::Color Tint;
    TestTuning tuning;
    std::vector<std::string> tags;
    engine::Ref<engine::GameObject> ModelPrefab;
    engine::Ref<Spinner> spinner;
};

class TestHat : public TestShopData {
  public:
    int Kind() const override { return 2; }
};

class TestCatalogue : public engine::DataAsset {
  public:
    std::string ID;
    std::vector<std::shared_ptr<TestShopData>> datas;
    // What OnLoaded saw: the IDs of the entries, which are filled by then.
    std::vector<std::string> seenAtLoad;
    int loadedCalls = 0;
    void OnLoaded() override {
        ++loadedCalls;
        for (const auto& data : datas)
            seenAtLoad.push_back(data->ID);
    }
};

// Something components implement, referred to through Ref<IScore>.
class IScore {
  public:
    virtual ~IScore() = default;
    virtual int Score() const = 0;
};

// Writes its hooks to `log`, with what it could see of its peer when it woke up.
class Recorder : public engine::Component, public IScore {
  public:
    static EventRecorder* log;
    std::string label;
    engine::Ref<Recorder> peer;
    engine::Ref<IScore> scored;
    int points = 0;

    int Score() const override { return points; }
    void Awake() override {
        log->Record("Awake " + label + " peer=" + (peer ? peer->label : std::string("none")) +
                    " children=" + std::to_string(transform().ChildCount()));
    }
    void Start() override { log->Record("Start " + label); }
};

// Registers the types above, as a layer's registration function does.
void RegisterTestTypes();

}  // namespace resources_test

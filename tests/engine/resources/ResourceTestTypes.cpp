/*
 * Defines and registers the types that the resource tests load from JSON. RegisterTestTypes() ties
 * the names used in the files to C++ members, and ContentProblems() adds a check on values that
 * have the right type but make no sense. A name changed here must also change in the test content
 * and in the expected error texts.
 */
#include "tests/engine/resources/ResourceTestTypes.h"

#include "engine/resources/TypeRegistry.h"

namespace resources_test {

// Awake() and Start() use this without a null check, so it must point to a recorder before any
// Recorder wakes.
EventRecorder* Recorder::log = nullptr;

// An empty result means the spinner is fine. Several faults can be returned at once, one entry for
// each empty link, and a speed of exactly 0 passes.
std::vector<engine::FieldProblem> Spinner::ContentProblems() const {
    std::vector<engine::FieldProblem> problems;
    if (speed < 0.f) problems.push_back({"speed", "a spinner turns at 0 or more degrees per second"});
    for (const engine::Ref<Spinner>& link : chain)
        if (!link) problems.push_back({"chain", "a link of chain is empty"});
    return problems;
}

void RegisterTestTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Enum<TestSlot>("TestSlot", {{"Hat", TestSlot::Hat}, {"Glass", TestSlot::Glass}});
    TypeRegistry::Struct<TestTuning>("TestTuning")
        .Field("radius", &TestTuning::radius)
        .Field("count", &TestTuning::count)
        .Field("points", &TestTuning::points);
    // The pure virtual Kind() makes this type abstract. It still carries the fields shared by
    // skins and hats.
    TypeRegistry::Asset<TestShopData>("TestShopData")
        .Field("ID", &TestShopData::ID)
        .Field("Price", &TestShopData::Price)
        .Field("Manager", &TestShopData::Manager);
    // The UnknownField case expects the fields listed as ID, Price, Manager, Slot, Tint: base
    // fields first, then these in the order given here.
    TypeRegistry::Asset<TestSkin>("TestSkin")
        .Base<TestShopData>()
        .Field("Slot", &TestSkin::Slot)
        .Field("Tint", &TestSkin::Tint)
        .Field("tuning", &TestSkin::tuning)
        .Field("tags", &TestSkin::tags)
        .Field("ModelPrefab", &TestSkin::ModelPrefab)
        .Field("spinner", &TestSkin::spinner);
    TypeRegistry::Asset<TestHat>("TestHat").Base<TestShopData>();
    // `seenAtLoad` and `loadedCalls` are not registered, since OnLoaded() fills them.
    TypeRegistry::Asset<TestCatalogue>("TestCatalogue")
        .Field("ID", &TestCatalogue::ID)
        .Field("datas", &TestCatalogue::datas);
    TypeRegistry::Component<Spinner>("Spinner")
        .Field("speed", &Spinner::speed)
        .Field("target", &Spinner::target)
        .Field("partner", &Spinner::partner)
        .Field("pointer", &Spinner::pointer)
        .Field("chain", &Spinner::chain);
    TypeRegistry::Component<Recorder>("Recorder")
        .Field("label", &Recorder::label)
        .Field("peer", &Recorder::peer)
        .Field("scored", &Recorder::scored)
        .Field("points", &Recorder::points);
}

}  // namespace resources_test

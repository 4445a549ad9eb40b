/*
 * Feeds broken content files to the loader, one per test case, and checks the error text, the
 * number of errors and what survives. The table kCases holds the file text and the expected
 * outcome. For each case the fixture builds a fresh content folder with a few good helper files,
 * and the test body writes the broken file, loads it by its kind and then searches the log. Adding
 * a row to the table is enough to add a test, as long as its name is unique and its good part
 * carries the marker the body looks for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/Resources.h"
#include "tests/engine/resources/ResourcesFixture.h"

using engine::GameObject;
using engine::Resources;
using namespace resources_test;

namespace {

// The values index the `folders` array in the test body, so both must keep the same order.
enum class Entry { Asset, Prefab, Scene };

// One broken file: loaded as Datas/X, Prefabs/X or scenes/X. Good parts carry a marker (an asset ID
// "kept", an object "Kept" with a Spinner of speed 9) that must load despite the fault.
struct BrokenCase {
    // Becomes both the test's name suffix and part of its temporary folder name. GoogleTest needs
    // it unique and made of letters, digits and underscores.
    const char* name;
    Entry entry;
    // Only the pointer is stored, so the text must outlive the table: literals do, and so do the
    // static strings of DeepScene() and HugeAsset().
    const char* text;  // empty: no file at all
    // Matched as a substring of a log line, which is why some entries stop in the middle of a
    // sentence, such as before a column number or a long list of fields.
    const char* expected;
    // True when the marked good part must still load, false when nothing usable may come back.
    bool loads;
    // Counts all error lines of the case, not just the expected one. A value of 2 means the load
    // logs another line besides the one in `expected`.
    int errors;
};

// A scene 15,000 objects deep, one object a line: the nesting passes the limit on line 33.
const std::string& DeepScene() {
    // Built once, on first use, and kept for the whole run because kCases holds a pointer into it.
    static const std::string text = [] {
        std::string scene = "{\"type\": \"Scene\", \"objects\": [\n";
        for (int i = 0; i < 15'000; ++i)
            scene += "{\"name\": \"Kept\", \"children\": [\n";
        // Closes the array and the object of each level, so the text is well-formed JSON and depth
        // is its only fault.
        for (int i = 0; i < 15'000; ++i)
            scene += "]}";
        // Closes the array and the object opened by the first line.
        return scene + "]}";
    }();
    return text;
}

// A good asset padded past the size limit of a content file.
const std::string& HugeAsset() {
    // The padding alone is exactly 4 MiB, so the JSON in front pushes the file over the limit.
    // Trailing spaces are legal JSON, which leaves the size as the only reason to refuse it.
    static const std::string text =
        R"({"type": "TestSkin", "ID": "kept"})" + std::string(4 * 1024 * 1024, ' ');
    return text;
}

// Places inside a file are written as JSON Pointers: list elements count from 0, and a slash
// within a key becomes ~1, so the override key "Arm/Spinner" shows up as Arm~1Spinner. Positions
// in malformed text count from 1: in NumberBeyondDoubleRange the space, the quoted key, the colon
// and another space fill columns 1 to 10, so the number starts at column 11. In ComponentCheck the
// chain points at the spinner that has the bad speed, and the count of 1 means that link must not
// add an error of its own.
const BrokenCase kCases[] = {
    {"WrongValueType", Entry::Asset, R"({"type": "TestSkin", "ID": "kept", "Price": "fast"})",
     R"(Datas/X.json: /Price: expected an integer, got "fast")", true, 1},
    {"UnknownField", Entry::Asset, R"({"type": "TestSkin", "ID": "kept", "Prize": 5})",
     "Datas/X.json: /Prize: unknown field of TestSkin (its fields: ID, Price, Manager, Slot, Tint", true, 1},
    {"UnknownType", Entry::Asset, R"({"type": "TestSkn", "ID": "kept"})",
     R"(Datas/X.json: /type: unknown type "TestSkn")", false, 2},
    {"MalformedJson", Entry::Asset, "{\"type\": \"TestSkin\",\n \"ID\": \"kept\" \"Price\": 1}",
     "Datas/X.json: malformed JSON at line 2, column", false, 2},
    {"NumberBeyondDoubleRange", Entry::Asset,
     "{\"type\": \"TestSkin\", \"ID\": \"kept\",\n \"Price\": 1e309}",
     "Datas/X.json: the number 1e309 at line 2, column 11 is beyond the range of a double", false, 2},
    {"FileLargerThanTheLimit", Entry::Asset, HugeAsset().c_str(),
     "Datas/X.json: the file is larger than the limit of 4 MiB", false, 2},
    {"NestedBeyondTheLimit", Entry::Scene, DeepScene().c_str(),
     "scenes/X.json: line 33, column 1: arrays and objects nest deeper than 64 levels", false, 1},
    {"MissingFile", Entry::Asset, "", R"(Resources.LoadAsset("Datas/X"): no content at 'Datas/X')", false, 1},
    {"MissingReference", Entry::Asset, R"({"type": "TestSkin", "ID": "kept", "Manager": "Datas/Gone"})",
     "Datas/X.json: /Manager: no content at 'Datas/Gone'", true, 1},
    {"AssetOfTheWrongType", Entry::Asset, R"({"type": "TestSkin", "ID": "kept", "Manager": "Datas/Hat"})",
     "Datas/X.json: /Manager: 'Datas/Hat' is a TestHat, the field needs a TestCatalogue", true, 1},
    {"AssetWhereAPrefabBelongs", Entry::Asset,
     R"({"type": "TestSkin", "ID": "kept", "ModelPrefab": "Datas/Hat"})",
     "Datas/X.json: /ModelPrefab: 'Datas/Hat' is a TestHat asset, not a prefab", true, 1},
    {"PrefabWithoutTheComponent", Entry::Asset,
     R"({"type": "TestSkin", "ID": "kept", "spinner": "Prefabs/Empty"})",
     "Datas/X.json: /spinner: the root of the prefab 'Prefabs/Empty' has no component usable as a Spinner",
     true, 1},
    {"ObjectRefInAnAsset", Entry::Asset,
     R"({"type": "TestSkin", "ID": "kept", "ModelPrefab": {"object": "Kept"}})",
     "Datas/X.json: /ModelPrefab: references to objects ({\"object\": ...}) only work inside scenes and "
     "prefabs",
     true, 1},
    {"PathOutsideTheRoot", Entry::Asset, R"({"type": "TestSkin", "ID": "kept", "Manager": "../secret"})",
     R"(Datas/X.json: /Manager: "../secret" is not a content path)", true, 1},
    {"UnknownEnumMember", Entry::Asset, R"({"type": "TestSkin", "ID": "kept", "Slot": "Bike"})",
     R"(Datas/X.json: /Slot: unknown TestSlot member "Bike" (members: Hat, Glass))", true, 1},
    {"BadStructMember", Entry::Asset, R"({"type": "TestSkin", "ID": "kept", "tuning": {"radius": "big"}})",
     R"(Datas/X.json: /tuning/radius: expected a number, got "big")", true, 1},
    {"BadListElement", Entry::Asset,
     R"({"type": "TestSkin", "ID": "kept", "tuning": {"points": [[1, 2, 3], [1, 2]]}})",
     "Datas/X.json: /tuning/points/1: expected [x, y, z], got an array", true, 1},
    {"BadColour", Entry::Asset, R"({"type": "TestSkin", "ID": "kept", "Tint": "red"})",
     "Datas/X.json: /Tint: expected a colour", true, 1},
    {"IntegerOutOfRange", Entry::Asset, R"({"type": "TestSkin", "ID": "kept", "Price": 3000000000})",
     "Datas/X.json: /Price: expected an integer from -2147483648 to 2147483647, got 3000000000", true, 1},
    {"AbstractType", Entry::Asset, R"({"type": "TestShopData", "ID": "kept"})",
     R"(Datas/X.json: /type: "TestShopData" is abstract)", false, 2},

    {"BrokenObjectPath", Entry::Prefab,
     R"({"type": "Prefab", "root": {"name": "Kept", "components": [{"type": "Spinner", "speed": 9, "partner": {"object": "Kept/Nope"}}]}})",
     R"(Prefabs/X.json: /root/components/0/partner: no object "Kept/Nope" in this file)", true, 1},
    {"AmbiguousObjectPath", Entry::Prefab,
     R"({"type": "Prefab", "root": {"name": "Kept", "components": [{"type": "Spinner", "speed": 9, "partner": {"object": "Kept/Twin"}}],
         "children": [{"name": "Twin"}, {"name": "Twin"}]}})",
     R"(Prefabs/X.json: /root/components/0/partner: 2 objects have the path "Kept/Twin")", true, 1},
    {"NoSuchComponentOnTheTarget", Entry::Prefab,
     R"({"type": "Prefab", "root": {"name": "Kept", "components": [{"type": "Spinner", "speed": 9, "partner": {"object": "Kept/Child"}}],
         "children": [{"name": "Child"}]}})",
     R"(Prefabs/X.json: /root/components/0/partner: "Kept/Child" has no component usable as a Spinner)", true,
     1},
    {"UnknownComponentType", Entry::Prefab,
     R"({"type": "Prefab", "root": {"name": "Kept", "components": [{"type": "Spinner", "speed": 9}, {"type": "Spinr"}]}})",
     R"(Prefabs/X.json: /root/components/1/type: unknown component type "Spinr")", true, 1},
    {"AssetTypeAsAComponent", Entry::Prefab,
     R"({"type": "Prefab", "root": {"name": "Kept", "components": [{"type": "Spinner", "speed": 9}, {"type": "TestHat"}]}})",
     R"(Prefabs/X.json: /root/components/1/type: "TestHat" is a data asset type, not a component type)", true,
     1},
    {"UnknownObjectKey", Entry::Prefab,
     R"({"type": "Prefab", "root": {"name": "Kept", "postion": [1, 2, 3], "components": [{"type": "Spinner", "speed": 9}]}})",
     "Prefabs/X.json: /root/postion: unknown key of an object (its keys: name, active, tag, layer, position",
     true, 1},
    {"LayerOutOfRange", Entry::Prefab,
     R"({"type": "Prefab", "root": {"name": "Kept", "layer": 40, "components": [{"type": "Spinner", "speed": 9}]}})",
     "Prefabs/X.json: /root/layer: expected a layer from 0 to 31, got 40", true, 1},
    {"UnplayableValue", Entry::Prefab,
     R"({"type": "Prefab", "root": {"name": "Kept", "components": [{"type": "Spinner", "speed": 9}, {"type": "Spinner", "speed": -1}]}})",
     "Prefabs/X.json: /root/components/1/speed: a spinner turns at 0 or more degrees per second", true, 1},
    {"PrefabHoldingItself", Entry::Prefab,
     R"({"type": "Prefab", "root": {"name": "Kept", "components": [{"type": "Spinner", "speed": 9}], "children": [{"prefab": "Prefabs/X"}]}})",
     "Prefabs/X.json: /root/children/0/prefab: 'Prefabs/X' holds an instance of itself", true, 1},
    {"ComponentCheck", Entry::Prefab,
     R"({"type": "Prefab", "root": {"name": "Kept", "components": [{"type": "Spinner", "speed": 9, "chain": [{"object": "Kept/Later"}]}],
         "children": [{"name": "Later", "components": [{"type": "Spinner", "speed": -1}]}]}})",
     "Prefabs/X.json: /root/children/0/components/0/speed: a spinner turns at 0 or more degrees per second",
     true, 1},

    {"MissingPrefab", Entry::Scene,
     R"({"type": "Scene", "objects": [{"name": "Kept", "components": [{"type": "Spinner", "speed": 9}]}, {"prefab": "Prefabs/Gone"}]})",
     "scenes/X.json: /objects/1/prefab: no content at 'Prefabs/Gone'", true, 1},
    {"OverrideOfAMissingComponent", Entry::Scene,
     R"({"type": "Scene", "objects": [{"name": "Kept", "components": [{"type": "Spinner", "speed": 9}]},
         {"prefab": "Prefabs/Plain", "overrides": {"Recorder": {"label": "x"}}}]})",
     R"(scenes/X.json: /objects/1/overrides/Recorder: "Plain" of the prefab instance has no Recorder)", true,
     1},
    {"OverrideOfAMissingChild", Entry::Scene,
     R"({"type": "Scene", "objects": [{"name": "Kept", "components": [{"type": "Spinner", "speed": 9}]},
         {"prefab": "Prefabs/Plain", "overrides": {"Arm/Spinner": {"speed": 2}}}]})",
     R"(scenes/X.json: /objects/1/overrides/Arm~1Spinner: the prefab instance has no object "Arm")", true, 1},
    {"OverrideOfAnUnknownField", Entry::Scene,
     R"({"type": "Scene", "objects": [{"name": "Kept", "components": [{"type": "Spinner", "speed": 9}]},
         {"prefab": "Prefabs/Plain", "overrides": {"Spinner": {"sped": 2}}}]})",
     "scenes/X.json: /objects/1/overrides/Spinner/sped: unknown field of Spinner", true, 1},
    {"UnplayableOverride", Entry::Scene,
     R"({"type": "Scene", "objects": [{"name": "Kept", "components": [{"type": "Spinner", "speed": 9}]},
         {"prefab": "Prefabs/Plain", "overrides": {"Spinner": {"speed": -2}}}]})",
     "scenes/X.json: /objects/1/overrides/Spinner/speed: a spinner turns at 0 or more degrees per second",
     true, 1},
    {"NamedComponentOfAnotherType", Entry::Scene,
     R"({"type": "Scene", "objects": [{"name": "Kept", "components": [
         {"type": "Spinner", "speed": 9, "partner": {"object": "Kept", "component": "Recorder"}}, {"type": "Recorder"}]}]})",
     R"(scenes/X.json: /objects/0/components/0/partner: the Recorder of "Kept" is not a Spinner)", true, 1},
    {"ObjectWithoutAName", Entry::Scene,
     R"({"type": "Scene", "objects": [{"name": "Kept", "components": [{"type": "Spinner", "speed": 9}]}, {"layer": 2}]})",
     R"(scenes/X.json: /objects/1: the object has no "name")", true, 1},
};

// The parameter is one row of kCases. GetParam() already works in the constructor, which lets the
// folder depend on the case.
class ContentErrorsTest : public ResourcesFixture, public ::testing::WithParamInterface<BrokenCase> {
  protected:
    // Runs after the ResourcesFixture constructor, so the root set here replaces any root chosen
    // there, and `engine` already exists.
    ContentErrorsTest() {
        // A folder per case keeps cases apart even when they run in parallel processes.
        root =
            std::filesystem::path(testing::TempDir()) / (std::string("roomrun_content_") + GetParam().name);
        // Clears what an interrupted earlier run may have left, since a stale X.json would spoil
        // MissingFile, which relies on the file being absent.
        std::filesystem::remove_all(root);
        // Good files that the broken ones refer to: an asset of the wrong type for a catalogue or
        // prefab field, a prefab with a Spinner to override, and a prefab with no components at
        // all.
        Write("Datas/Hat.json", R"({"type": "TestHat", "ID": "hat"})");
        Write("Prefabs/Plain.json",
              R"({"type": "Prefab", "root": {"name": "Plain", "components": [{"type": "Spinner"}]}})");
        Write("Prefabs/Empty.json", R"({"type": "Prefab", "root": {"name": "Empty"}})");
        Resources::SetRoot(root);
        Resources::InstallSceneSource(engine.Scenes());
    }
    // Runs before the base class is torn down, and the files are no longer needed once the test
    // body has returned.
    ~ContentErrorsTest() override { std::filesystem::remove_all(root); }

    // Takes a path relative to `root`, which must be set first. An existing file of that name is
    // replaced.
    void Write(const std::string& path, const std::string& text) {
        // An ofstream does not create missing folders, so opening the file would fail without
        // this.
        std::filesystem::create_directories((root / path).parent_path());
        // The stream is a temporary, destroyed at the end of the statement, so the text is flushed
        // and the file closed before anything loads it.
        std::ofstream(root / path) << text;
    }

    std::filesystem::path root;
};

// Each case goes through the same three steps: write X.json, load it through the entry point for
// its kind, then compare the marker and the log with the row. The checks on the log come last
// because the loads are what fill it.
TEST_P(ContentErrorsTest, IsReportedOnceWithFileAndPlaceAndTheRestLoads) {
    const BrokenCase& broken = GetParam();
    static const char* const folders[] = {"Datas/X", "Prefabs/X", "scenes/X"};
    // An empty text writes nothing, which is how MissingFile gets a path without content.
    if (*broken.text) Write(std::string(folders[static_cast<int>(broken.entry)]) + ".json", broken.text);

    bool loaded = false;
    switch (broken.entry) {
        case Entry::Asset: {
            // Asks for the abstract base although the files name TestSkin, so the load also has to
            // accept a derived type. A skin that comes back without the ID "kept" counts as not
            // loaded.
            const auto skin = Resources::LoadAsset<TestShopData>("Datas/X");
            loaded = skin && skin->ID == "kept";
            break;
        }
        case Entry::Prefab: {
            GameObject* prefab = Resources::LoadPrefab("Prefabs/X");
            // The default speed is 1, so finding 9 proves that the authored value was read and not
            // merely that a Spinner exists.
            loaded = prefab && prefab->Name() == "Kept" && prefab->GetComponent<Spinner>()->speed == 9.f;
            break;
        }
        case Entry::Scene: {
            // Expected for all scene rows, including those with `loads` set: one problem makes the
            // call return false even though the good objects are placed. Success is therefore
            // judged by looking for "Kept" instead of by the return value.
            EXPECT_FALSE(engine.Scenes().LoadFirstScene("X")) << "a scene with problems reports failure";
            GameObject* kept = GameObject::Find("Kept");
            loaded = kept && kept->GetComponent<Spinner>()->speed == 9.f;
            break;
        }
    }

    EXPECT_EQ(loaded, broken.loads);
    const auto& errors = log.Errors();
    // Counts the matches instead of stopping at the first, so a problem reported twice fails the
    // test just as a missing one does.
    const auto matching = std::count_if(errors.begin(), errors.end(), [&](const std::string& line) {
        return line.find(broken.expected) != std::string::npos;
    });
    EXPECT_EQ(matching, 1) << "expected once: " << broken.expected;
    // Catches follow-up errors that the text search would not notice. The log can be empty when
    // this fails, hence the check before front().
    EXPECT_EQ(static_cast<int>(errors.size()), broken.errors) << (errors.empty() ? "" : errors.front());
}

// The last argument names each test after its row instead of its index, so a failure or a filter
// shows the case directly.
INSTANTIATE_TEST_SUITE_P(Snippets, ContentErrorsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

}  // namespace

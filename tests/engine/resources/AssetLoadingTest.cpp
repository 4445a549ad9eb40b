/*
 * Checks how Resources turns content paths into shared data assets and prefabs. The tests load a
 * catalogue with its entries and references, ask for the wrong type or kind, read a file with bad
 * values, and plug in a loader for another file extension. A refused load gives null and a logged
 * error, so results are checked together with the captured log. Two tests write their own content
 * folder and make it the root before loading from it, and one runs its own engine to see what its
 * shutdown frees.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "tests/engine/resources/ResourcesFixture.h"

using engine::Color;
using engine::GameObject;
using engine::Resources;
using engine::Vector3;
using namespace resources_test;

namespace {

using AssetLoadingTest = ResourcesFixture;

TEST_F(AssetLoadingTest, ACatalogueAndItsEntriesLoadOnceAndAreShared) {
    const auto catalogue = Resources::LoadAsset<TestCatalogue>("Datas/_List/Skins");
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(catalogue->Path(), "Datas/_List/Skins");
    EXPECT_EQ(catalogue->ID, "skins");
    ASSERT_EQ(catalogue->datas.size(), 3u);
    // The entries are held through a base type; the casts prove that each was built as the
    // concrete type its own file names.
    const auto red = std::dynamic_pointer_cast<TestSkin>(catalogue->datas[0]);
    const auto blue = std::dynamic_pointer_cast<TestSkin>(catalogue->datas[1]);
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<TestHat>(catalogue->datas[2]), nullptr);

    // One object per path, whichever road leads to it; the entries point back at their catalogue.
    EXPECT_EQ(Resources::LoadAsset<TestSkin>("Datas/Skins/Red"), red);
    EXPECT_EQ(Resources::LoadAsset<TestCatalogue>("Datas/_List/Skins"), catalogue);
    EXPECT_EQ(red->Manager, catalogue);
    EXPECT_EQ(catalogue->datas[2]->Manager, catalogue);
    // OnLoaded ran once, when the entries were already filled.
    EXPECT_EQ(catalogue->loadedCalls, 1);
    EXPECT_EQ(catalogue->seenAtLoad, (std::vector<std::string>{"red", "blue", "cap"}));

    EXPECT_EQ(red->ID, "red");
    EXPECT_EQ(red->Price, 100);
    EXPECT_EQ(red->Slot, TestSlot::Glass);
    EXPECT_EQ(red->Tint, Color(1.f, 0.f, 0.f, 128.f / 255.f));
    EXPECT_FLOAT_EQ(red->tuning.radius, 2.f);
    EXPECT_EQ(red->tuning.count, 1) << "a member left out keeps its default";
    EXPECT_EQ(red->tuning.points, (std::vector<Vector3>{{0.f, 1.f, 0.f}, {1.f, 2.f, 3.f}}));
    EXPECT_EQ(red->tags, (std::vector<std::string>{"round", "shiny"}));
    GameObject* turret = Resources::LoadPrefab("Prefabs/Turret");
    ASSERT_NE(turret, nullptr);
    // References inside an asset resolve to the shared prefab and to the component on it, not to
    // copies, so plain pointer comparison is enough.
    EXPECT_EQ(red->ModelPrefab.Get(), turret);
    EXPECT_EQ(red->spinner.Get(), turret->GetComponent<Spinner>());

    EXPECT_EQ(blue->Tint, Color(0.f, 0.f, 1.f, 1.f));
    EXPECT_EQ(blue->Price, 0);
    EXPECT_EQ(blue->Slot, TestSlot::Hat);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// A catalogue and its entries hold each other; the shutdown cuts them apart through the type registry,
// which must still be there though the content was in use before any type was registered.
TEST(AssetShutdown, AssetsThatHoldEachOtherAreFreedWhenTheEngineShutsDown) {
    // Weak pointers outlive the engine's block without keeping the assets alive, so they can tell
    // afterwards whether the assets were freed.
    std::weak_ptr<TestCatalogue> catalogue;
    std::weak_ptr<TestShopData> entry;
    {
        // Declared first in the block, the engine is destroyed last: the local strong pointer is
        // gone by then, and only references among the assets and those held by the engine's side
        // can remain.
        engine::Engine engine;
        Resources::SetRoot(std::string(ROOMRUN_TEST_DATA_DIR) + "/content/valid");
        RegisterTestTypes();
        const auto loaded = Resources::LoadAsset<TestCatalogue>("Datas/_List/Skins");
        ASSERT_NE(loaded, nullptr);
        ASSERT_FALSE(loaded->datas.empty());
        ASSERT_EQ(loaded->datas.front()->Manager, loaded);
        catalogue = loaded;
        entry = loaded->datas.front();
    }
    EXPECT_TRUE(catalogue.expired());
    EXPECT_TRUE(entry.expired());
}

TEST_F(AssetLoadingTest, TheWrongTypeOrKindYieldsNullAndSaysWhy) {
    EXPECT_EQ(Resources::LoadAsset<TestHat>("Datas/Skins/Red"), nullptr);
    EXPECT_TRUE(
        log.HasError("Resources.LoadAsset(\"Datas/Skins/Red\"): the asset is a TestSkin, not a TestHat"));
    // A refused cast must not spoil the loaded asset: the same path still works when asked for as
    // its real type.
    EXPECT_NE(Resources::LoadAsset<TestSkin>("Datas/Skins/Red"), nullptr) << "still there for the right type";
    EXPECT_EQ(Resources::LoadAsset("Prefabs/Turret"), nullptr);
    EXPECT_TRUE(log.HasError(
        "Resources.LoadAsset(\"Prefabs/Turret\"): 'Prefabs/Turret' is a prefab, not a data asset"));
    EXPECT_EQ(Resources::LoadPrefab("Datas/Skins/Red"), nullptr);
    EXPECT_TRUE(log.HasError("'Datas/Skins/Red' is a TestSkin asset, not a prefab"));
    // One error for each of the three refused loads; the successful load between them adds none.
    EXPECT_EQ(log.Errors().size(), 3u);
}

TEST_F(AssetLoadingTest, ABadListElementIsLeftOutAndTheRestStays) {
    const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "roomrun_list_elements";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Datas");
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before anything loads it.
    std::ofstream(root / "Datas/Skin.json")
        << R"({"type": "TestSkin", "tags": ["a", 3, "c"], "tuning": {"radius": "big", "count": 4}})";
    Resources::SetRoot(root);

    const auto skin = Resources::LoadAsset<TestSkin>("Datas/Skin");
    ASSERT_NE(skin, nullptr);
    // The number 3 is not a string, so it is dropped without a placeholder and "c" moves up to
    // index 1.
    EXPECT_EQ(skin->tags, (std::vector<std::string>{"a", "c"}));
    // A value of the wrong type spoils only its own member: radius stays at 0.5 while count is
    // still read from the same object.
    EXPECT_FLOAT_EQ(skin->tuning.radius, 0.5f);
    EXPECT_EQ(skin->tuning.count, 4);
    // One error for the bad tag and one for the bad radius.
    EXPECT_EQ(log.Errors().size(), 2u);
}

// A file kind the JSON loader does not read: the extension point that audio clips and fonts use.
class TextAsset : public engine::DataAsset {
  public:
    std::string text;
};

TEST_F(AssetLoadingTest, RegisteredLoadersReadOtherFileKinds) {
    const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "roomrun_loaders";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Notes");
    std::ofstream(root / "Notes/Hello.txt") << "hello";
    std::ofstream(root / "Notes/Readme.md") << "not content";
    Resources::SetRoot(root);
    // The file is on disk, but without a loader for its extension it does not count as content.
    EXPECT_FALSE(Resources::Exists("Notes/Hello"));

    // Registering comes after SetRoot on purpose of the check below: a new loader must also apply
    // to the root already in use. The loader sets no path itself, yet Path() is right later on, so
    // Resources supplies it.
    Resources::RegisterLoader(".txt", [](const std::filesystem::path& file, const std::string&) {
        auto asset = std::make_shared<TextAsset>();
        // Extraction with >> stops at white space, which is enough for the single word in this
        // file.
        std::ifstream(file) >> asset->text;
        return asset;
    });
    EXPECT_TRUE(Resources::Exists("Notes/Hello"));
    // Paths are listed without their extension, and Readme.md stays out because no loader claims
    // .md.
    EXPECT_EQ(Resources::ListAll(), (std::vector<std::string>{"Notes/Hello"}));
    EXPECT_EQ(Resources::LoadPrefab("Notes/Hello"), nullptr);
    EXPECT_TRUE(log.HasError("'Notes/Hello' is a .txt file, not a prefab"));
    const auto hello = Resources::LoadAsset<TextAsset>("Notes/Hello");
    ASSERT_NE(hello, nullptr);
    EXPECT_EQ(hello->text, "hello");
    EXPECT_EQ(hello->Path(), "Notes/Hello");
    // Assets from a registered loader are shared by path too: the second load returns the same
    // object instead of reading the file into a new one.
    EXPECT_EQ(Resources::LoadAsset<TextAsset>("Notes/Hello"), hello);
}

}  // namespace

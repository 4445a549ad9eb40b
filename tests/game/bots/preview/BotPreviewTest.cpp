/*
 * Presses number keys and checks which bot model then stands under the spawn point. A key goes
 * through InputSystem to ToolSelectBot, which picks from its BotData list, and the tests read the
 * result from the children of the transform set as DataManagerP's posSpawn. One test uses the
 * loaded preview scene with its real list; the other builds a list of three templates to check the
 * swap of models and choices outside the list. The fixture sets up the spawn point before a tool
 * exists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "extension/RecylableObject.h"
#include "game/bots/preview/ToolSelectBot.h"
#include "game/data/BotData.h"
#include "game/flow/DataManagerP.h"
#include "tests/game/player/support/PlayerWorld.h"
#include "tests/support/ExpectVector.h"
#include "tests/support/ServiceRecorder.h"

namespace {

// The game's content, a data manager whose spawn point stands ahead of the player as in the first scene,
// and the player; the bot models shown are read under that spawn point.
class BotPreviewTest : public ::testing::Test, public PlayerWorld {
  protected:
    static constexpr engine::Vector3 SpawnPlace{0.f, 0.f, 5.f};

    BotPreviewTest() {
        // Preferences are reached through static calls, so values from an earlier test could
        // otherwise carry over into this one.
        engine::PlayerPrefs::DeleteAll();
        UseGameContent();
        engine::Resources::InstallSceneSource(engine.Scenes());
        engine::GameObject* manager = Object("DataManager");
        spawn = &Object("BotPreview", SpawnPlace, &manager->transform())->transform();
        data = manager->AddComponent<DataManagerP>();
        data->posSpawn = engine::Ref<engine::Transform>(spawn);
        AddPlayer();
        engine.RunFrames(2);
    }

    // Numbers count from 1 as on the keyboard: Press(3) gives Alpha1 + 3 - 1, the key for entry 2
    // of the list. Frames run while the key is down so that the tool can see it, and again after
    // the release so that the next press is a new one.
    void Press(int number) {
        const auto key = static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha1) + number - 1);
        engine::InputSystem::PressKey(key);
        engine.RunFrames(2);
        engine::InputSystem::ReleaseKey(key);
        engine.RunFrames(2);
    }
    // The models on show: what stands under the spawn point.
    std::vector<VornExtension::RecylableObject*> Shown() const {
        // Children whose own object is switched off are left out, so a model counts only while it
        // is active.
        std::vector<VornExtension::RecylableObject*> shown;
        for (engine::Transform* child : spawn->Children())
            if (auto* model = child->gameObject().GetComponent<VornExtension::RecylableObject>();
                model && child->gameObject().ActiveSelf())
                shown.push_back(model);
        return shown;
    }
    static const VornExtension::RecylableObject& TemplateOf(const BotData& list, size_t index) {
        return *list.Bots[index]->GetComponent<VornExtension::RecylableObject>();
    }

    ServiceRecorder services;
    DataManagerP* data = nullptr;
    engine::Transform* spawn = nullptr;
};

TEST_F(BotPreviewTest, ThePreviewSceneOpensItsViewChoiceAndEachNumberKeyShowsItsBot) {
    engine.Scenes().LoadSceneAsync("BotPreview");
    engine.RunFrames(5);
    ASSERT_NE(engine.Scenes().WorldScene(), nullptr);
    EXPECT_TRUE(services.Opened("SelectBotViewGUI"));
    engine::GameObject* preview = engine::GameObject::Find("Preview");
    ASSERT_NE(preview, nullptr);
    const auto* tool = preview->GetComponent<ToolSelectBot>();
    ASSERT_TRUE(tool && tool->BotData);
    const BotData& list = *tool->BotData;
    ASSERT_FALSE(list.Bots.empty());
    EXPECT_TRUE(tool->ContentProblems().empty());
    EXPECT_TRUE(Shown().empty()) << "no model before the first key";

    // Bounded by both counts, since bots beyond KeyCount have no key to show them.
    for (size_t i = 0; i < list.Bots.size() && i < ToolSelectBot::KeyCount; ++i) {
        SCOPED_TRACE(i);
        Press(static_cast<int>(i) + 1);
        const auto shown = Shown();
        ASSERT_EQ(shown.size(), 1u);
        // Pool names are compared rather than addresses, as the object on show need not be the
        // template itself.
        EXPECT_EQ(shown[0]->PoolName(), TemplateOf(list, i).PoolName());
        ExpectNear(shown[0]->transform().LocalPosition(), engine::Vector3{0.f});
        ExpectNear(shown[0]->transform().Position(), SpawnPlace);
    }

    // The game that the preview's play button starts replaces the scene: the model leaves with it.
    engine::GameObject::Destroy(preview);
    // The destruction is given two frames to take effect before the spawn point is read again.
    engine.RunFrames(2);
    EXPECT_TRUE(Shown().empty());
}

// Three plain templates stand for three bot models.
TEST_F(BotPreviewTest, OneModelIsOnShowAtATimeAndAKeyWithoutABotChangesNothing) {
    auto list = std::make_shared<BotData>();
    for (const char* name : {"Alpha", "Beta", "Gamma"}) {
        engine::GameObject* bot = Object(name);
        // The templates are inactive and stand outside the spawn point, so Shown() counts only
        // what the tool puts there.
        bot->SetActive(false);
        bot->AddComponent<VornExtension::RecylableObject>();
        list->Bots.emplace_back(bot);
    }
    auto* tool = Object("Tool")->AddComponent<ToolSelectBot>();
    // Set before the first tick, so that the tool has its list from its first frame on.
    tool->BotData = list;
    engine.Tick();

    Press(2);
    Press(3);
    auto shown = Shown();
    ASSERT_EQ(shown.size(), 1u) << "the first model went back to its pool";
    EXPECT_EQ(shown[0]->PoolName(), "Gamma");
    EXPECT_EQ(tool->RecylableObject.Get(), shown[0]);

    // Key 4 stands for entry 3, one past the last of the three. The direct call tries the other
    // side of the range, -1, which no number key gives.
    Press(4);
    tool->ActionClickButton(-1);
    engine.Tick();
    shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->PoolName(), "Gamma") << "a key beyond the list leaves the model on show";

    // A valid key after the two ignored choices must still swap the model.
    Press(1);
    shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->PoolName(), "Alpha");
}

}  // namespace

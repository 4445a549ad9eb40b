#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "game/data/SkinDataP.h"
#include "game/flow/Services.h"
#include "game/player/presentation/CharacterAnimatorP.h"
#include "game/player/presentation/CharacterModelP.h"
#include "sdk/haptics/Haptics.h"
#include "tests/game/player/support/PlayerWorld.h"

// The player world with the game's content, the player showing the berry model (so its body animation can
// be held), and the scare prefabs of content placed ahead of it along +z. The player walks into a scare's
// trigger and out again as a teleport does.
class ScaresWorld : public ::testing::Test, public PlayerWorld {
  protected:
    static constexpr float Frame = 1.f / 60.f;
    // Where the scares stand: clear of the player's start.
    static constexpr engine::Vector3 ScarePlace{0.f, 0.f, 10.f};

    ScaresWorld() {
        engine::PlayerPrefs::DeleteAll();
        UseGameContent();
        AddPlayer();
        graphic->ChangeModel(engine::Resources::LoadAsset<SkinDataP>("Datas/Skins/Berry").get());
        engine.RunFrames(3);
    }

    // A copy of the content prefab at ScarePlace; it starts on the next frame.
    static engine::GameObject& Place(const std::string& prefab) {
        const engine::GameObject* original = engine::Resources::LoadPrefab(prefab);
        EXPECT_NE(original, nullptr) << prefab;
        engine::GameObject* copy = engine::Instantiate(*original);
        copy->transform().SetPosition(ScarePlace);
        return *copy;
    }
    static engine::GameObject& Find(engine::GameObject& root, const std::string& path) {
        engine::Transform* found = root.transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->gameObject();
    }
    template <class T>
    static T& Part(engine::GameObject& root, const std::string& path) {
        T* component = Find(root, path).GetComponent<T>();
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }

    // The player steps into the trigger under `scare` (its "Trigger" child), and out to the start.
    void Enter(engine::GameObject& scare) {
        engine::Vector3 inside = Find(scare, "Trigger").transform().Position();
        inside.y = 0.f;
        player->SetPosition(inside, engine::IdentityRotation);
        engine.RunFrames(3);
    }
    void Leave() {
        player->SetPosition(engine::Vector3{0.f}, engine::IdentityRotation);
        engine.RunFrames(3);
    }
    // A death and a revival in place, as a watched video on the revive offer gives, until game time runs
    // again.
    void DieAndRevive() {
        player->Die(true);
        ASSERT_TRUE(
            RunUntil([] { return Services::OpenScreens() == std::vector<std::string>{"ReviveGUI"}; }, 120));
        Services::CloseScreen("ReviveGUI");
        player->Revive();
        ASSERT_TRUE(RunUntil([] { return engine::Time::TimeScale() == 1.f; }, 120));
    }

    // Medium pulses felt so far: one per jump scare.
    static long MediumPulses() {
        return std::ranges::count(sdk::Haptics::Played(), sdk::HapticType::MediumImpact);
    }
    engine::Animator& Body() const {
        CharacterAnimatorP* body = graphic->Model() ? graphic->Model()->Animator() : nullptr;
        EXPECT_NE(body, nullptr);
        return *body->animator;
    }
};

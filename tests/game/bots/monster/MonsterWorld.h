#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/resources/Instantiate.h"
#include "extension/audio/AudioItem.h"
#include "extension/audio/AudioManager.h"
#include "game/bots/monster/Monster.h"
#include "game/bots/monster/MonsterAnimator.h"
#include "game/level/hazards/BreakableObject.h"
#include "game/level/interactables/ItemIcon.h"
#include "tests/game/level/interactables/InteractablesWorld.h"

// One launch of the game around the player (InteractablesWorld) with the monster of the game's prefab: its
// door, path and resting point come with it, placed with the monster 4 m ahead of the player, facing it.
// Audio is silent; the monster's two clips are a minute long each, so every play is still seen at the end
// of a test. The monster starts at the first frame the test runs.
class MonsterWorld : public InteractablesWorld {
  public:
    static constexpr float Ahead = 4.f;

    explicit MonsterWorld(const std::filesystem::path& store = {}) : InteractablesWorld(store) {
        engine::AudioSystem::Install(engine, false);
        engine::GameObject* manager = engine::Resources::LoadPrefab("Prefabs/Audio/AudioManager");
        EXPECT_NE(manager, nullptr);
        audio = engine::Instantiate(*manager)->GetComponent<VornExtension::Audio::AudioManager>();
        engine::GameObject* prefab = engine::Resources::LoadPrefab("Prefabs/Bots/Monster");
        EXPECT_NE(prefab, nullptr);
        gate = engine::Instantiate(*prefab);
        gate->transform().SetPosition({0.f, 0.f, Ahead});
        monster = gate->GetComponentInChildren<Monster>();
        monster->eatSound = Clip();
        monster->completeSound = Clip();
    }

    static std::shared_ptr<engine::AudioClip> Clip() {
        return engine::AudioClip::Create(std::vector<float>(60 * engine::AudioClip::kMixRate, 0.f), 1,
                                         engine::AudioClip::kMixRate);
    }
    // How many times the clip was started as an effect.
    int Plays(const std::shared_ptr<engine::AudioClip>& clip) const {
        int plays = 0;
        for (auto* item : audio->gameObject().GetComponentsInChildren<VornExtension::Audio::AudioItem>(true))
            if (!item->IsFree() && item->Source().clip == clip) ++plays;
        return plays;
    }

    // One unit of the item in stock.
    void Give(const std::string& id) const { ItemOf(id)->Collect(1); }
    // Into the monster's reach, facing it; and far away from it.
    void Approach() const { player->SetPosition({0.f, 0.f, Ahead - 2.2f}, engine::IdentityRotation); }
    void Leave() const { player->SetPosition({0.f, 0.f, -8.f}, engine::IdentityRotation); }

    // The icons whose tick shows.
    std::vector<std::string> Ticked() const {
        std::vector<std::string> ticked;
        for (const auto& icon : monster->icons)
            if (icon && icon->check && icon->check->ActiveSelf()) ticked.push_back(icon->Data()->ID);
        return ticked;
    }
    float Scale() const { return monster->graphic->LocalScale().x; }
    float GrownScale(int eaten) const { return 1.f + monster->sizeBoost * static_cast<float>(eaten); }
    MonsterAnimationState State() const { return monster->animator->CurrentState(); }
    const engine::Transform& Body() const { return monster->transform(); }
    const BreakableObject& Door() const { return *monster->door; }
    bool IconsShown() const { return monster->iconParent->gameObject().ActiveSelf(); }
    engine::Vector3 RestPoint() const { return monster->lastPoint->Position(); }

    VornExtension::Audio::AudioManager* audio = nullptr;
    engine::GameObject* gate = nullptr;
    Monster* monster = nullptr;
};

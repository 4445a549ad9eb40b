/*
 * Runs a planted bomb from use to blast. BeInteract remembers the planter, places a pooled copy of
 * the required item and starts a fuse, either on the visible countdown or as a delayed tween. Both
 * fuses end in Explode, which plays the effects, removes the target, recycles the bomb and checks
 * the planter's distance. Init restores only the outcome: the target is gone or still there, and
 * the countdown is hidden.
 */
#include "game/level/interactables/BombPlan.h"

#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "extension/PoolObjects.h"
#include "extension/Vector3Extension.h"
#include "extension/audio/AudioManager.h"
#include "game/data/ItemData.h"
#include "game/gui/TMPCountdown.h"
#include "game/items/Item.h"
#include "game/player/PlayerP.h"

void BombPlan::Init(bool startState) {
    // A true startState means the bomb went off on an earlier visit, so the target is hidden with
    // no blast, sound or kill.
    if (main) main->SetActive(!startState);
    ShowCountdown(false);
}

void BombPlan::BeInteract(PlayerP& player) {
    planter = engine::Ref<PlayerP>(&player);
    const engine::GameObject* prefab = RequireItem ? RequireItem->Prefab.Get() : nullptr;
    // Each link from the item to its prefab to the Item component may be absent. Then no bomb is
    // shown, but the fuse still burns and the explosion still comes.
    if (const Item* source = prefab ? prefab->GetComponent<Item>() : nullptr) {
        if (Item* bomb = VornExtension::PoolObjects::Ins()->Spawn(*source, itemParent.Get())) {
            if (itemParent) bomb->Free(*itemParent);
            plantedBomb = engine::Ref<Item>(bomb);
        }
    }
    // Closed before the fuse starts, so a second use can't replace planter and plantedBomb while
    // the first bomb is burning.
    SetInteractable(false);
    ShowCountdown(true);
    if (guide) guide->SetActive(false);
    // The fuse may outlast this object, so the callback holds a reference it can test instead of a
    // bare this.
    const engine::Ref<BombPlan> self(this);
    const auto explode = [self] {
        if (self) self->Explode();
    };
    if (countDown) {
        // The countdown does the timing itself and calls explode at its end; the tween below is
        // made only without one, so a single fuse runs.
        countDown->CountDown(timeCountdown, explode);
    } else {
        fuse = engine::Tweens::DelayedCall(timeCountdown, explode, false).SetTarget(this);
    }
}

void BombPlan::Explode() {
    if (explosionSound) {
        // Without an audio manager the blast is silent and the rest of the explosion goes on.
        if (auto* audio = VornExtension::Audio::AudioManager::Reach("BombPlan.Explode"))
            audio->PlaySFX(explosionSound);
    }
    if (explosionEffect) explosionEffect->Play();
    if (main) main->SetActive(false);
    // The bomb went off with its blast; the spent number goes too.
    if (plantedBomb) plantedBomb->Recyle();
    ShowCountdown(false);
    // Only the player who planted the bomb is tested, against this object's position and not
    // itemParent's. With killRange 2, a planter who has walked 5 m away survives.
    PlayerP* player = planter.Get();
    if (player && VornExtension::Vector3Extension::IsInRange(transform().Position(),
                                                             player->transform().Position(), killRange))
        player->Die(true);
}

void BombPlan::ShowCountdown(bool shown) {
    if (countDown) countDown->gameObject().SetActive(shown);
}

std::vector<engine::FieldProblem> BombPlan::ContentProblems() const {
    std::vector<engine::FieldProblem> problems;
    if (!RequireItem)
        problems.push_back(
            {"RequireItem", "no bomb to plant: set it to the bomb's item, which the player must carry"});
    if (!main)
        problems.push_back(
            {"main", "the explosion destroys nothing: set it to the object it blows away (a wall)"});
    if (!itemParent)
        problems.push_back(
            {"itemParent", "the planted bomb has nowhere to sit: set it to a transform at the spot"});
    // Zero passes; only a negative range is reported.
    if (killRange < 0.f)
        problems.push_back(
            {"killRange",
             fmt::format("{} m is below 0, a range no one is ever within; use 0 or more", killRange)});
    return problems;
}

void BombPlan::RegisterType() {
    engine::TypeRegistry::Component<BombPlan>("BombPlan")
        .Base<InteractableObject>()
        .Field("countDown", &BombPlan::countDown)
        .Field("timeCountdown", &BombPlan::timeCountdown)
        .Field("explosionSound", &BombPlan::explosionSound)
        .Field("main", &BombPlan::main)
        .Field("explosionEffect", &BombPlan::explosionEffect)
        .Field("killRange", &BombPlan::killRange)
        .Field("itemParent", &BombPlan::itemParent)
        .Field("guide", &BombPlan::guide);
}

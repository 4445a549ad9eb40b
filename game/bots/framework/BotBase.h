#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "extension/RandomDelayCaller.h"

namespace engine {
class AudioClip;
}
class CharacterModelP;
class NavmeshAgentCController;
class PlayerP;
class PlayerTriggerArea;

// What every bot shares whatever its own class: its authored fields, the player it has noticed, its
// navigation agent wrapper and model, the voice, and the per-frame order of BotC. Kept out of the
// template so that it is compiled once; bots derive BotC<T>, which adds the state machine.
class BotBase : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "BotBase"; }

    // Passed to the state machine as its handleLogicInterval (the bots tick their logic every frame).
    int updateInterval = 10;
    // Metres: the player counts as in reach strictly closer than this (straight-line 3D distance).
    float AttackRange = 1.5f;
    bool mute = false;
    // The bot's call, played when the player comes in and every 10 to 15 s while they stay.
    std::shared_ptr<engine::AudioClip> voiceSound;
    // The volume that notices the player; the first one on this object or its children when unset.
    engine::Ref<PlayerTriggerArea> playerTriggerArea;

    // Game time at which the player last came into the volume.
    float lastTimePlayerEnter = 0.f;
    // The player while inside the volume.
    engine::Ref<PlayerP> ChasePlayer;
    // The wrapper on this object and the first model among its children, found at creation.
    engine::Ref<NavmeshAgentCController> AgentController;
    engine::Ref<CharacterModelP> Model;
    // Gate of the repeated voice; due at once, so the first visit calls twice (on entering, next frame).
    VornExtension::RandomDelayCaller delayVoice{10.f, 15.f};

    // Sets the agent's destination to where the bot stands.
    void StopMove();
    // One step of the turn towards `rotation`: a linear blend by frame time x 5 (at most all the way).
    void Rotate(const engine::Quaternion& rotation);
    // Only while ChasePlayer is set.
    bool IsPlayerInAttackRange() const;
    bool IsInAttackRange(const engine::Vector3& position) const;
    void PlayerEnter(PlayerP& player);
    void PlayerExit(PlayerP& player);
    void PlayVoiceSound();
    // HandleLogic of the current state, then FrameUpdate of the state current after it.
    virtual void UpdateStateMachine() = 0;
    // Unless the model acts, its move blend follows the agent's share of its top speed.
    void UpdateAnimator();

    // Builds the machine, sets the agent up and enters the first state.
    virtual void InitStateMachine() = 0;
    // The bot's own per-frame work outside its states (locating the player, the head's look).
    virtual void Calculating() = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    std::vector<engine::FieldProblem> ContentProblems() const override;

  private:
    engine::Subscription playerEntered_;
    engine::Subscription playerLeft_;
};

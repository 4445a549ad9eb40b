/*
 * Plays a one-shot scare when the player enters the trigger, and can be armed again.
 * OnTriggerEnter sets checkTrigger and posts Scare, which switches on the props, plays the sound,
 * vibrates and starts the rush. The tween is kept in a member so that Revive can stop it before
 * putting the model back.
 */
#include "game/bots/scares/JumpScareModel.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "extension/Vibrator.h"
#include "extension/audio/AudioManager.h"

// Puts the model at its waiting point, wherever it was placed in the scene.
void JumpScareModel::Start() {
    if (Model && WaitMove) Model->SetPosition(WaitMove->Position());
}

void JumpScareModel::OnTriggerEnter(engine::Collider& other) {
    if (checkTrigger || !other.CompareTag("Player")) return;
    // Set here rather than in the posted call, so a second contact before that call runs cannot
    // queue another scare.
    checkTrigger = true;
    // Objects are switched on and tweens made after the physics step, not inside its trigger callback.
    engine::Engine::Current().Post([self = engine::Ref<JumpScareModel>(this)] {
        // The component may be destroyed between the trigger and the posted call.
        if (self) self->Scare();
    });
}

void JumpScareModel::Scare() {
    for (const auto& object : recylableObjects)
        if (object) object->SetActive(true);
    if (audio)
        if (auto* sound = VornExtension::Audio::AudioManager::Reach("JumpScareModel")) sound->PlaySFX(audio);
    VornExtension::Vibrator::MediumVibrate();
    // Props, sound and vibration need no model; only the rush does.
    if (!Model || !PointMove) return;
    // The end point is read once, so moving PointMove during the rush does not change its target.
    rush = engine::Tweens::Move(*Model, PointMove->Position(), timeMove)
               .OnComplete([model = engine::Ref<engine::Transform>(Model)] {
                   // The callback holds its own checked reference to the model and does not touch
                   // this component, which may be gone by then.
                   if (model) model->gameObject().SetActive(false);
               });
}

void JumpScareModel::Revive() {
    checkTrigger = false;
    // A rush still under way would carry the model off again.
    rush.Kill();
    if (!Model) return;
    // Moved before it is switched on, so the model does not reappear at the end point.
    if (WaitMove) Model->SetPosition(WaitMove->Position());
    Model->gameObject().SetActive(true);
}

std::vector<engine::FieldProblem> JumpScareModel::ContentProblems() const {
    std::vector<engine::FieldProblem> problems;
    if (!Model)
        problems.push_back({"Model", "no model is set, so nothing rushes past; set the scaring model"});
    // The two points are reported only when a model is set, since they serve nothing else.
    if (Model && !WaitMove)
        problems.push_back({"WaitMove", "the model has no waiting point; set the transform it waits at"});
    if (Model && !PointMove)
        problems.push_back(
            {"PointMove", "the model has nowhere to rush to; set the transform of its end point"});
    if (timeMove <= 0.f)
        problems.push_back({"timeMove", "the rush takes no time; give it a duration above 0"});
    return problems;
}

// checkTrigger is registered too, so a scare authored with it true stays silent until Revive.
void JumpScareModel::RegisterType() {
    engine::TypeRegistry::Component<JumpScareModel>("JumpScareModel")
        .Field("timeMove", &JumpScareModel::timeMove)
        .Field("recylableObjects", &JumpScareModel::recylableObjects)
        .Field("Model", &JumpScareModel::Model)
        .Field("WaitMove", &JumpScareModel::WaitMove)
        .Field("PointMove", &JumpScareModel::PointMove)
        .Field("audio", &JumpScareModel::audio)
        .Field("checkTrigger", &JumpScareModel::checkTrigger);
}

/*
 * Applies what the eye's states decide to its parts: the lid, the floor marking's alpha, the
 * deadly zone and the laser. CloseStateEye and OpenStateEye set the lid, and OpenStateEye also
 * drives the glare through SetFieldOfViewAlpha and SetZone. It calls SetUpLine when the player it
 * chases is dead during a strike. The laser's hiding is timed here, by the tween kept in
 * laserHide.
 */
#include "game/bots/eye/EyeMonsterBot.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "extension/RecylableObject.h"
#include "extension/TransformExtension.h"
#include "extension/Vector3Extension.h"
#include "game/bots/eye/CloseStateEye.h"
#include "game/bots/eye/OpenStateEye.h"
#include "game/flow/Services.h"
#include "game/level/hazards/RenderUltilities.h"
#include "game/player/PlayerP.h"
#include "game/player/camera/VirtualCameraControllerP.h"

// Puts the zone, the marking and the laser in their resting state whatever the scene was authored
// with.
void EyeMonsterBot::Start() {
    BotC<EyeMonsterBot>::Start();
    SetZone(false);
    SetFieldOfViewAlpha(0.f);
    if (engine::Transform* laser = Lazer.Get()) laser->gameObject().SetActive(false);
}

void EyeMonsterBot::OnDestroy() {
    // The pending call captures this, so it must not outlive the bot.
    laserHide.Kill();
}

void EyeMonsterBot::InitStateMachine() {
    CreateStateMachine().ChangeState<CloseStateEye>();
}

void EyeMonsterBot::SetUpLine() {
    engine::Transform* laser = Lazer.Get();
    engine::Transform* eye = point.Get();
    // The target is the player OpenStateEye took on entering, not the current ChasePlayer, which
    // can be empty by now.
    const PlayerP* player = stateMachine ? stateMachine->GetState<OpenStateEye>().chasePlayer.Get() : nullptr;
    if (auto* camera = VirtualCameraControllerP::Ins()) camera->CameraBigShake(0.3f);
    Services::OpenScreen("FlashGUI");
    // The shake and the flash screen above need none of these, so they come even when the beam
    // can't be placed.
    if (!laser || !eye || !player) return;
    laser->gameObject().SetActive(true);
    const engine::Vector3 target = player->transform().Position() + engine::Vector3{0.f, LaserAimHeight, 0.f};
    const engine::Vector3 from = eye->Position();
    // Two equal points give no direction to face, so the beam then keeps its old one.
    if (glm::distance(from, target) > 1e-4f) laser->SetForward(from - target);
    // The beam stretches both ways from its centre, so it sits halfway. With the eye at (0, 5, 0)
    // and the player's feet at (3, 0, 0), the target is (3, 1, 0), the middle (1.5, 3, 0) and the
    // Z scale 5.
    laser->SetPosition(VornExtension::Vector3Extension::GetMiddlePoint(from, target));
    VornExtension::TransformExtension::SetLocalScaleZ(*laser, glm::distance(from, target));
    // A hide still pending from an earlier flash would cut this one short.
    laserHide.Kill();
    laserHide = engine::Tweens::DelayedCall(
                    LaserSeconds,
                    [this] {
                        if (engine::Transform* beam = Lazer.Get()) beam->gameObject().SetActive(false);
                    },
                    true)
                    .SetTarget(this);
}

engine::Renderer* EyeMonsterBot::FieldOfViewRenderer() const {
    engine::GameObject* view = fieldofview.Get();
    return view ? view->GetComponent<engine::Renderer>() : nullptr;
}

// Reads the colour back from the material, so a fade can start from the alpha now shown.
float EyeMonsterBot::FieldOfViewAlpha() const {
    engine::Renderer* renderer = FieldOfViewRenderer();
    return renderer ? renderer->GetMaterial()->GetColor(engine::Material::kColor).a : 0.f;
}

void EyeMonsterBot::SetFieldOfViewAlpha(float alpha) {
    if (engine::Renderer* renderer = FieldOfViewRenderer())
        RenderUltilities::SetAlpha(*renderer, engine::Material::kColor, alpha);
}

// Both parts switch in one call, so that what the player sees matches what harms them.
void EyeMonsterBot::SetZone(bool deadly) {
    if (engine::GameObject* top = groundTop.Get()) top->SetActive(deadly);
    if (engine::Collider* zone = meshCol.Get()) zone->SetEnabled(deadly);
}

// Asks the collider, not groundTop, since the collider belongs to the hazard; without one the zone
// counts as harmless.
bool EyeMonsterBot::IsZoneDeadly() const {
    const engine::Collider* zone = meshCol.Get();
    return zone && zone->IsEnabled();
}

void EyeMonsterBot::SetOpen(bool open) {
    if (engine::GameObject* closedLid = lid.Get()) closedLid->SetActive(!open);
}

std::vector<engine::FieldProblem> EyeMonsterBot::ContentProblems() const {
    std::vector<engine::FieldProblem> problems = BotBase::ContentProblems();
    if (!meshCol)
        problems.push_back({"meshCol",
                            "it is empty, so the eye can never harm anyone; point it at the trigger "
                            "collider of its zone, whose object carries a Trap"});
    if (!fieldofview || !fieldofview->GetComponent<engine::Renderer>())
        problems.push_back({"fieldofview",
                            "set it to an object with a renderer: its fading colour is the only "
                            "warning the player gets before the zone turns deadly"});
    if (!point) problems.push_back({"point", "set it to the eye's transform: the laser starts there"});
    // Equal bounds pass and give a fixed warning: 2 and 2 fade for 2 seconds, while 3 and 2 are
    // reported.
    if (MinTimeExplode < 0.f || MaxTimeExplode < MinTimeExplode)
        problems.push_back(
            {"MaxTimeExplode",
             fmt::format("the warning lasts between MinTimeExplode ({}) and MaxTimeExplode ({}) "
                         "seconds; give 0 <= MinTimeExplode <= MaxTimeExplode",
                         MinTimeExplode, MaxTimeExplode)});
    return problems;
}

void EyeMonsterBot::RegisterType() {
    engine::TypeRegistry::Component<EyeMonsterBot>("EyeMonsterBot")
        .Base<BotBase>()
        .Field("fieldofview", &EyeMonsterBot::fieldofview)
        .Field("groundTop", &EyeMonsterBot::groundTop)
        .Field("meshCol", &EyeMonsterBot::meshCol)
        .Field("warningEffect", &EyeMonsterBot::warningEffect)
        .Field("point", &EyeMonsterBot::point)
        .Field("Lazer", &EyeMonsterBot::Lazer)
        .Field("MinTimeExplode", &EyeMonsterBot::MinTimeExplode)
        .Field("MaxTimeExplode", &EyeMonsterBot::MaxTimeExplode)
        .Field("lid", &EyeMonsterBot::lid);
}

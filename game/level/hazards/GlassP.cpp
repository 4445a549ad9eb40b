/*
 * Takes a pane through a cycle of whole, fading, broken and whole again. A landing starts the
 * fade, the end of the fade calls Break, and Break schedules Restore. Start, that delay and a
 * revive all reset the pane through Restore, so no pending tween survives any of them. The
 * isBroken flag is set from the landing until Restore, which keeps later landings from starting a
 * second fade.
 */
#include "game/level/hazards/GlassP.h"

#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "extension/PoolObjects.h"
#include "extension/RecylableObject.h"
#include "extension/audio/AudioManager.h"
#include "game/level/hazards/RenderUltilities.h"
#include "game/player/PlayerP.h"

void GlassP::Start() {
    Restore();
    revived = PlayerP::OnRevive.Add(this, &GlassP::Restore);
}

void GlassP::OnDestroy() {
    // Both tweens call back into this object, so neither may outlive it.
    fadeTween.Kill();
    regenTween.Kill();
}

void GlassP::OnPlayerLanded(PlayerP&) {
    if (isBroken) return;
    engine::Renderer* renderer = _renderer.Get();
    // Leaves before isBroken is set: a pane without a renderer stays solid and never enters the
    // cycle.
    if (!renderer) return;
    isBroken = true;
    // Through the renderer on every step: its own material is made anew if its shared one is replaced.
    fadeTween = engine::Tweens::Fade([this] { return _renderer->GetMaterial()->GetColor(shaderColorName); },
                                     [this](engine::Color color) {
                                         _renderer->GetMaterial()->SetColor(shaderColorName, color);
                                     },
                                     0.f, timeFade)
                    .SetEase(engine::Ease::Linear)
                    .SetTarget(renderer)
                    .OnComplete([this] { Break(); });
}

void GlassP::Break() {
    // The material is still at alpha 0 from the fade when its object goes off; Restore has to
    // bring back both the object and the alpha.
    if (engine::Renderer* renderer = _renderer.Get()) renderer->gameObject().SetActive(false);
    if (breakSound) {
        if (auto* audio = VornExtension::Audio::AudioManager::Reach("GlassP.Break"))
            audio->PlaySFX(breakSound);
    }
    if (const VornExtension::RecylableObject* source = brokenGlass.Get())
        VornExtension::PoolObjects::Ins()->Spawn(*source, transform().Position());
    // The last argument makes this delay run in real seconds, whereas the fade runs in game time.
    // With the defaults at normal speed the pane breaks 0.3 s after the landing and is whole at
    // about 0.6 s.
    regenTween = engine::Tweens::DelayedCall(
                     timeRegen, [this] { Restore(); }, true)
                     .SetTarget(this);
}

void GlassP::Restore() {
    // A revive in the middle of a fade or a wait ends it here, so the pane does not break again or
    // restore twice.
    fadeTween.Kill();
    regenTween.Kill();
    isBroken = false;
    engine::Renderer* renderer = _renderer.Get();
    if (!renderer) return;
    renderer->gameObject().SetActive(true);
    RenderUltilities::SetAlpha(*renderer, shaderColorName, 1.f);
}

std::vector<engine::FieldProblem> GlassP::ContentProblems() const {
    std::vector<engine::FieldProblem> problems;
    if (!_renderer)
        problems.push_back(
            {"_renderer",
             "it is empty: the pane has nothing to fade and no collider to take away; point it at "
             "the pane's renderer, on the object of its collider"});
    // Zero is accepted for both times; only negative values are reported.
    if (timeFade < 0.f)
        problems.push_back(
            {"timeFade", fmt::format("{} is below 0; give the seconds of the fade", timeFade)});
    if (timeRegen < 0.f)
        problems.push_back(
            {"timeRegen",
             fmt::format("{} is below 0; give the seconds from the break to the restore", timeRegen)});
    return problems;
}

void GlassP::RegisterType() {
    engine::TypeRegistry::Component<GlassP>("GlassP")
        .Field("_renderer", &GlassP::_renderer)
        .Field("brokenGlass", &GlassP::brokenGlass)
        .Field("timeFade", &GlassP::timeFade)
        .Field("timeRegen", &GlassP::timeRegen)
        .Field("breakSound", &GlassP::breakSound)
        .Field("shaderColorName", &GlassP::shaderColorName);
}

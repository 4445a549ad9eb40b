/*
 * Hands a lit state from pad to pad as the player lands on them. Active is the one place that
 * changes isActivated, and it sets the effect in the same call so that the two agree. Landing only
 * reads the flag, which makes a dark pad plain floor.
 */
#include "game/level/hazards/DisableObjectGround.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeRegistry.h"

void DisableObjectGround::Start() {
    Active(defaultActive);
}

void DisableObjectGround::Active(bool active) {
    // A request to light a pad that lacks a link is dropped, not remembered: setting the link
    // later needs another Active(true).
    isActivated = active && target && nextGround;
    if (effect) effect->SetActive(isActivated);
}

void DisableObjectGround::OnPlayerLanded(PlayerP&) {
    if (!isActivated) return;
    // Either may have gone with its room since the pad was lit.
    if (engine::GameObject* off = target.Get()) off->SetActive(false);
    // Darkening comes before lighting the next pad, so a pad that names itself as next ends lit;
    // the other order would leave it dark.
    Active(false);
    if (DisableObjectGround* next = nextGround.Get()) next->Active(true);
}

std::vector<engine::FieldProblem> DisableObjectGround::ContentProblems() const {
    std::vector<engine::FieldProblem> problems;
    if (!target)
        problems.push_back({"target",
                            "it is empty: the pad can never be lit, so the chain stops here; point it at the "
                            "object the pad switches off"});
    if (!nextGround)
        problems.push_back(
            {"nextGround",
             "it is empty: the chain ends nowhere and this pad can never be lit; point it at the "
             "next pad (the last pad of a chain points back to the first)"});
    return problems;
}

void DisableObjectGround::RegisterType() {
    engine::TypeRegistry::Component<DisableObjectGround>("DisableObjectGround")
        .Field("target", &DisableObjectGround::target)
        .Field("nextGround", &DisableObjectGround::nextGround)
        .Field("effect", &DisableObjectGround::effect)
        .Field("defaultActive", &DisableObjectGround::defaultActive);
}

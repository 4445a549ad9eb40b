#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/bots/framework/BotC.h"

namespace engine {
class Collider;
class GameObject;
class Renderer;
class Transform;
}  // namespace engine
namespace VornExtension {
class RecylableObject;
}

// A watching eye on a stalk. Closed while nobody is near; once the player is in its volume it opens and
// glares in cycles: its field of view on the floor fades in as the warning, then the ground under it turns
// deadly for the length of its attack, and a laser flash marks a player who died there. It closes once a
// cycle ends with the player gone.
class EyeMonsterBot : public BotC<EyeMonsterBot> {
  public:
    static void RegisterType();

    // The field of view's alpha at the end of the warning fade, and the seconds of the last rise to 1.
    static constexpr float WarningAlpha = 0.5f;
    static constexpr float FullAlphaSeconds = 0.2f;
    // Seconds the field of view takes to fade out after the attack.
    static constexpr float FadeOutSeconds = 0.5f;
    // Real seconds of rest after the fade-out, drawn between these two.
    static constexpr float MinRestSeconds = 0.5f;
    static constexpr float MaxRestSeconds = 1.f;
    // Real seconds the laser stays shown.
    static constexpr float LaserSeconds = 0.1f;
    // Metres above the player's feet that the laser aims at.
    static constexpr float LaserAimHeight = 1.f;

    const char* TypeName() const override { return "EyeMonsterBot"; }

    // The floor marking of where the eye looks; its renderer's "_Color" alpha carries the warning.
    engine::Ref<engine::GameObject> fieldofview;
    // Shown while the zone is deadly.
    engine::Ref<engine::GameObject> groundTop;
    // The zone's trigger collider, with a deadly hazard (Trap) on its object; enabled only during the attack.
    engine::Ref<engine::Collider> meshCol;
    // A pooled effect spawned under `point` when the zone turns deadly.
    engine::Ref<VornExtension::RecylableObject> warningEffect;
    // The eye itself: parent of the warning effect and start of the laser.
    engine::Ref<engine::Transform> point;
    // The laser beam, one metre long along its local Z axis, centred on its object.
    engine::Ref<engine::Transform> Lazer;
    // Game seconds of the warning fade, drawn between these two at every cycle.
    float MinTimeExplode = 2.f;
    float MaxTimeExplode = 3.f;
    // The closed lid, shown while the eye is closed; none when unset.
    engine::Ref<engine::GameObject> lid;

    // The laser flash at a player who died while the zone was deadly: shown from the eye to the player's
    // chest, with a camera shake and the flash screen, hidden again LaserSeconds later (real time).
    void SetUpLine();

    // The field of view's alpha (0 without a renderer).
    float FieldOfViewAlpha() const;
    void SetFieldOfViewAlpha(float alpha);
    // Shows groundTop and enables meshCol, or hides and disables them.
    void SetZone(bool deadly);
    bool IsZoneDeadly() const;
    // Shows the lid (closed) or hides it (open).
    void SetOpen(bool open);

    void InitStateMachine() override;
    void Calculating() override {}
    void Start() override;
    void OnDestroy() override;
    std::vector<engine::FieldProblem> ContentProblems() const override;

  private:
    engine::Renderer* FieldOfViewRenderer() const;

    engine::Tween laserHide;
};

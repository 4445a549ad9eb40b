#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/player/presentation/ActionType.h"
#include "game/player/triggers/IPlayerStayTrigger.h"

namespace engine {
class AudioClip;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine
class BreakableObject;
class Item;
class ItemData;
class ItemIcon;
class MonsterAnimator;

// A hungry creature that blocks the way on. It shows an icon per food it wants and eats the foods the
// player brings into its reach, one at a time, growing with each; fed completely, it walks its path to a
// door, smashes it and walks to its resting point. What it ate is saved per food, so a monster fed in an
// earlier launch starts resting with its door broken. It moves by tweens along authored points, not on the
// navigation mesh.
class Monster : public engine::Component, public IPlayerStayTrigger {
  public:
    static void RegisterType();

    // Seconds of the hand-over flight from the hand to the mouth, and its arc height in metres.
    static constexpr float jumpTime = 0.3f;
    static constexpr float jumpForce = 2.f;
    // The growth pop: up to this much of the new size in popUpTime seconds, back in popDownTime.
    static constexpr float popScale = 1.2f;
    static constexpr float popUpTime = 0.1f;
    static constexpr float popDownTime = 0.2f;
    // Rate per second at which the body turns toward targetQ.
    static constexpr float turnRate = 10.f;

    Monster() = default;
    // A copy keeps the authored fields; what a running monster holds (icons, hand-over, tweens) stays behind.
    Monster(const Monster& other);

    const char* TypeName() const override { return "Monster"; }

    engine::Ref<MonsterAnimator> animator;
    // The foods it wants, in icon order.
    std::vector<std::shared_ptr<ItemData>> foods;
    // Holder of the food icons; it follows iconAnchor.
    engine::Ref<engine::Transform> iconParent;
    // Template of one icon.
    engine::Ref<ItemIcon> iconPrefab;
    // Metres between two icons of the row.
    float iconDistance = 0.7f;
    // The player's action when handing a food over.
    ActionType actionType = ActionType::Item;
    // Real seconds one food is chewed.
    float timeEat = 1.2f;
    // Where the food flies to.
    engine::Ref<engine::Transform> mouthPoint;
    // Shown while chewing.
    engine::Ref<engine::GameObject> eatParicle;
    // Played when a food is swallowed.
    engine::Ref<engine::ParticleSystem> loveParticle;
    // The model, scaled by the number of foods eaten.
    engine::Ref<engine::Transform> graphic;
    // Scale added per food eaten.
    float sizeBoost = 0.12f;
    // The point the icon row follows.
    engine::Ref<engine::Transform> iconAnchor;
    // The walk to the door, in order.
    std::vector<engine::Ref<engine::Transform>> paths;
    // The resting point once the door is broken.
    engine::Ref<engine::Transform> lastPoint;
    // Metres per second on the path and to the resting point.
    float moveSpeed = 2.f;
    engine::Ref<BreakableObject> door;
    std::shared_ptr<engine::AudioClip> eatSound;
    std::shared_ptr<engine::AudioClip> completeSound;

    // The icons made at start (not authored).
    std::vector<engine::Ref<ItemIcon>> icons;
    // A food is being handed over or eaten.
    bool isEating = false;
    // The rotation the body turns toward.
    engine::Quaternion targetQ{1.f, 0.f, 0.f, 0.f};

    // The player in reach: eats the food it brings, when nothing is under way and the player can act.
    void OnPlayerStay(PlayerP& player) override;

    bool NeedEat() const;
    int EatCount() const;
    std::vector<std::shared_ptr<ItemData>> NotEatenFoods() const;
    // The held wanted food, else the first wanted food in stock, else none.
    std::shared_ptr<ItemData> GetEatableFood(const PlayerP& player) const;
    // 1 + sizeBoost × EatCount() on every axis.
    engine::Vector3 GetSize() const;
    static std::string GetEatenKey(const std::string& foodID);
    static bool IsEaten(const std::string& foodID);
    static void SaveEat(const std::string& foodID);

    // The hand-over of `food`: in hand, the player's action toward the monster, the flight to the mouth.
    void EatFood(PlayerP& player, const std::shared_ptr<ItemData>& food);
    // Hungry while a food is left, else off to the door.
    void CheckBreak();
    void GoToBreak();
    void MoveToLastPoint();
    // The growth pop to GetSize(); `finish` when it has settled.
    void DoSize(std::function<void()> finish);
    ItemIcon* GetIcon(const ItemData& food) const;
    void InitIcon();

    // A hand-over has started whose food has not reached the monster yet.
    bool IsHandingOver() const { return handingOver; }

    std::vector<engine::FieldProblem> ContentProblems() const override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // The action's effect moment of hand-over `handOver`: the food leaves the hand for the mouth.
    void HandOver(int handOver);
    // The food is in the mouth: saved, taken from the stock, chewed.
    void Swallow(const std::shared_ptr<ItemData>& food, Item* item, const engine::Ref<PlayerP>& player);
    void FinishChewing(const std::shared_ptr<ItemData>& food);
    // A hand-over whose action ended (or never played) without its effect moment frees the monster.
    void ReleaseHandOver();
    // A rotation about the vertical axis facing `point` from where the monster stands.
    engine::Quaternion FaceHorizontally(const engine::Vector3& point) const;
    void OnChangeIndex(int index);
    void ReachDoor();
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip) const;

    bool handingOver = false;
    // Numbers the hand-overs, so that a late effect moment of a released one is ignored.
    int handOverCount = 0;
    engine::Ref<PlayerP> handOverPlayer;
    std::shared_ptr<ItemData> handOverFood;
    std::vector<engine::Vector3> pathPoints;
    engine::Tween moveTween;
    engine::Tween chewTween;
    engine::Tween sizeTween;
};

/*
 * Runs a creature that is fed food by food and then opens the way through a door. A meal is a
 * chain of callbacks: OnPlayerStay picks a food, EatFood starts the player's action, HandOver
 * sends the item to the mouth, Swallow saves and consumes it, and FinishChewing grows the body.
 * CheckBreak then either waits for more or starts the walk through GoToBreak, ReachDoor and
 * MoveToLastPoint. The saved eaten flags decide hunger, size and icons, while isEating keeps a
 * second meal from starting before the first has settled.
 */
#include "game/bots/monster/Monster.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "extension/PrefsExtension.h"
#include "extension/SortExtension.h"
#include "extension/audio/AudioManager.h"
#include "game/bots/monster/MonsterAnimator.h"
#include "game/data/ItemData.h"
#include "game/data/ListItemData.h"
#include "game/flow/DataManagerP.h"
#include "game/items/Item.h"
#include "game/level/hazards/BreakableObject.h"
#include "game/level/interactables/ItemIcon.h"
#include "game/level/platforms/MovingCTransform.h"
#include "game/player/CharacterGraphicP.h"
#include "game/player/PlayerP.h"
#include "game/player/items/ItemHolder.h"
#include "game/player/presentation/CharacterModelP.h"

namespace {

// Looked up afresh for each use, since the model and its holder can change during an action. Null
// when any link is absent.
ItemHolder* HandOf(const PlayerP& player) {
    const CharacterGraphicP* graphic = player.Graphic();
    const CharacterModelP* model = graphic ? graphic->Model() : nullptr;
    return model ? model->Holder.Get() : nullptr;
}

// Unity's Quaternion.Lerp: along the short way, normalised.
engine::Quaternion Lerp(const engine::Quaternion& from, engine::Quaternion to, float t) {
    // q and -q are the same rotation; a negative dot product means the blend would take the long
    // way round, so one end is flipped.
    if (glm::dot(from, to) < 0.f) to = -to;
    // Blending two unit quaternions linearly shortens the result, so it is normalised again. glm
    // expects t within 0 to 1, which Update's clamp ensures.
    return glm::normalize(glm::lerp(from, to, t));
}

}  // namespace

// Members not listed here fall back to their in-class defaults. A new authored field has to be
// added to this list as well as to RegisterType, or copies lose its value without any compile
// error.
Monster::Monster(const Monster& other)
    : engine::Component(other),
      animator(other.animator),
      foods(other.foods),
      iconParent(other.iconParent),
      iconPrefab(other.iconPrefab),
      iconDistance(other.iconDistance),
      actionType(other.actionType),
      timeEat(other.timeEat),
      mouthPoint(other.mouthPoint),
      eatParicle(other.eatParicle),
      loveParticle(other.loveParticle),
      graphic(other.graphic),
      sizeBoost(other.sizeBoost),
      iconAnchor(other.iconAnchor),
      paths(other.paths),
      lastPoint(other.lastPoint),
      moveSpeed(other.moveSpeed),
      door(other.door),
      eatSound(other.eatSound),
      completeSound(other.completeSound) {}

void Monster::Start() {
    if (animator) animator->ChangeState(MonsterAnimationState::Hungry);
    InitIcon();
    if (eatParicle) eatParicle->SetActive(false);
    if (graphic) graphic->SetLocalScale(GetSize());
    // The body turns toward the first path marker's rotation while it waits, or keeps its own when
    // that marker is absent.
    targetQ = !paths.empty() && paths.front() ? paths.front()->Rotation() : transform().Rotation();
    if (NeedEat()) return;
    // Fed in an earlier launch: resting already, facing the way it rests.
    if (lastPoint) {
        transform().SetPosition(lastPoint->Position());
        targetQ = lastPoint->Rotation();
        // Set directly as well as through targetQ, so the body does not visibly turn after
        // loading.
        transform().SetRotation(targetQ);
    }
    if (animator) animator->ChangeState(MonsterAnimationState::Idle);
    if (door) door->SetBreak();
}

void Monster::Update() {
    if (iconParent && iconAnchor) iconParent->SetPosition(iconAnchor->Position());
    // Closes a share of the remaining turn each frame: 0.02 s at rate 10 gives 0.2, and a frame of
    // 0.1 s or more finishes the turn at once.
    transform().SetRotation(
        Lerp(transform().Rotation(), targetQ, std::clamp(engine::Time::DeltaTime() * turnRate, 0.f, 1.f)));
    // The effect moment of a hand-over comes from the player's action clip; when the action is over
    // without it (a clip without its event, a model changed mid-action), the monster must not wait forever.
    if (handingOver && (!handOverPlayer || handOverPlayer->CanAction())) ReleaseHandOver();
}

void Monster::OnDestroy() {
    // The walk, the chewing delay and the growth pop must not go on once the monster is gone;
    // their callbacks test a Ref to it as well.
    moveTween.Kill();
    chewTween.Kill();
    sizeTween.Kill();
}

// Asked repeatedly while the player stays in reach. isEating blocks it from EatFood until the
// growth pop ends; after the last food, GetEatableFood finds nothing left, so the walk to the door
// needs no flag of its own.
void Monster::OnPlayerStay(PlayerP& player) {
    // A player who cannot act now (climbing, another action playing, dead) would never play the hand-over:
    // nothing starts, and the next paced stay call asks again.
    if (isEating || !player.IsAlive() || !player.CanAction()) return;
    const std::shared_ptr<ItemData> food = GetEatableFood(player);
    if (food) EatFood(player, food);
}

// Empty entries don't count as hunger. With no foods listed the answer is false, so Start treats
// such a monster as already fed.
bool Monster::NeedEat() const {
    return std::any_of(foods.begin(), foods.end(),
                       [](const auto& food) { return food && !IsEaten(food->ID); });
}

// Counted from the saved flags instead of a running counter, so the size after a new launch
// matches the meals eaten before it.
int Monster::EatCount() const {
    return static_cast<int>(std::count_if(foods.begin(), foods.end(),
                                          [](const auto& food) { return food && IsEaten(food->ID); }));
}

// Keeps the authored order, which decides the food taken from stock when several are owned.
std::vector<std::shared_ptr<ItemData>> Monster::NotEatenFoods() const {
    std::vector<std::shared_ptr<ItemData>> left;
    for (const auto& food : foods)
        if (food && !IsEaten(food->ID)) left.push_back(food);
    return left;
}

// The hand goes before the stock. With A eaten and B and C wanted, a player holding C and owning B
// gives C; with an empty hand, B. The result is the monster's own list entry, matched to the held
// item by ID.
std::shared_ptr<ItemData> Monster::GetEatableFood(const PlayerP& player) const {
    const std::vector<std::shared_ptr<ItemData>> left = NotEatenFoods();
    const ItemHolder* hand = HandOf(player);
    if (const Item* held = hand ? hand->HoldingItem() : nullptr; held && held->Data) {
        for (const auto& food : left)
            if (food->HasSameID(*held->Data)) return food;
    }
    const DataManagerP* data = DataManagerP::Ins();
    if (!data || !data->Items) return nullptr;
    for (const auto& food : left)
        if (data->Items->Owned(*food)) return food;
    return nullptr;
}

engine::Vector3 Monster::GetSize() const {
    // With a sizeBoost of 0.12, three foods eaten give a scale of 1.36.
    return engine::Vector3{1.f + sizeBoost * static_cast<float>(EatCount())};
}

std::string Monster::GetEatenKey(const std::string& foodID) {
    // The key holds the food ID alone, so all monsters wanting that food read the same flag.
    // Changing the prefix or an item's ID would make saved meals count as uneaten.
    return "eaten_by_monster_" + foodID;
}

bool Monster::IsEaten(const std::string& foodID) {
    return VornExtension::PrefsExtension::GetBool(GetEatenKey(foodID), false);
}

void Monster::SaveEat(const std::string& foodID) {
    VornExtension::PrefsExtension::SetBool(GetEatenKey(foodID), true);
}

void Monster::EatFood(PlayerP& player, const std::shared_ptr<ItemData>& food) {
    isEating = true;
    handingOver = true;
    // The callback carries this number. If hand-over 1 is released and 2 begins, a late callback
    // from 1 no longer matches the count.
    const int handOver = ++handOverCount;
    handOverPlayer = engine::Ref<PlayerP>(&player);
    handOverFood = food;
    // A food that cannot be held is handed over without a flight (see HandOver).
    if (CharacterGraphicP* body = player.Graphic()) body->TryHold(food.get());
    // The player's action can outlast the monster, so the callback holds a checked reference, not
    // a bare this.
    const engine::Ref<Monster> self(this);
    player.Action(actionType, &transform(), [self, handOver] {
        if (self) self->HandOver(handOver);
    });
}

void Monster::HandOver(int handOver) {
    // The flag rejects a repeated or released hand-over; the number rejects an old one that
    // arrives while a newer one is running.
    if (!handingOver || handOver != handOverCount) return;
    // Cleared before the flight starts: otherwise Update would see the player's action end in
    // mid-air and release a food that is already on its way. isEating stays true.
    handingOver = false;
    const std::shared_ptr<ItemData> food = std::move(handOverFood);
    const engine::Ref<PlayerP> player = std::move(handOverPlayer);
    handOverPlayer.Reset();
    ItemHolder* hand = player ? HandOf(*player) : nullptr;
    const Item* held = hand ? hand->HoldingItem() : nullptr;
    // The item is popped only if it is the food being handed over; anything else stays in the
    // hand, and the food is swallowed without a flight.
    Item* item = held && held->Data && held->Data->HasSameID(*food) ? hand->Pop() : nullptr;
    if (!item) {
        Swallow(food, nullptr, player);
        return;
    }
    item->transform().SetParent(&transform());
    const engine::Vector3 mouth = mouthPoint ? mouthPoint->Position() : transform().Position();
    // Without a mover there is no landing callback to wait for, so the item is put at the mouth
    // and swallowed at once.
    if (!item->Mover) {
        item->transform().SetPosition(mouth);
        Swallow(food, item, player);
        return;
    }
    const engine::Ref<Monster> self(this);
    // The item may vanish during the flight; Swallow accepts a null item, so the meal still
    // counts.
    const engine::Ref<Item> flying(item);
    item->Mover->Jump(mouth, jumpTime, jumpForce, [self, food, flying, player] {
        if (self) self->Swallow(food, flying.Get(), player);
    });
}

// All hand-overs that succeed meet here, with or without an item. The flag is saved and the stock
// reduced before chewing begins, so quitting in the middle of a chew neither returns the food nor
// asks for it again. The player may be gone by now and is therefore checked.
void Monster::Swallow(const std::shared_ptr<ItemData>& food, Item* item, const engine::Ref<PlayerP>& player) {
    SaveEat(food->ID);
    food->Consume(1);
    if (player && player->Graphic()) player->Graphic()->HoldRandomItem();
    PlaySound(eatSound);
    if (item) item->Recyle();
    if (animator) animator->ChangeState(MonsterAnimationState::Eat);
    if (eatParicle) eatParicle->SetActive(true);
    if (loveParticle) loveParticle->Play();
    const engine::Ref<Monster> self(this);
    chewTween = engine::Tweens::DelayedCall(
        timeEat,
        [self, food] {
            if (self) self->FinishChewing(food);
        },
        true);
}

void Monster::FinishChewing(const std::shared_ptr<ItemData>& food) {
    // There is no icon to tick when the row was never built.
    if (ItemIcon* icon = GetIcon(*food)) icon->Check();
    if (eatParicle) eatParicle->SetActive(false);
    const engine::Ref<Monster> self(this);
    DoSize([self] {
        if (!self) return;
        // Freed only after the pop, and before CheckBreak decides what follows.
        self->isEating = false;
        self->CheckBreak();
    });
}

void Monster::ReleaseHandOver() {
    handingOver = false;
    handOverPlayer.Reset();
    handOverFood.reset();
    // The food stays in the hand and in stock: the next stay call hands it over again.
    isEating = false;
}

void Monster::DoSize(std::function<void()> finish) {
    // Stops a running pop, so that two tweens never drive the same scale.
    sizeTween.Kill();
    if (!graphic) {
        // Finish must run even without a model, since it is what clears isEating and moves the
        // monster on.
        if (finish) finish();
        return;
    }
    // Read after Swallow has saved the food, so this meal is included: the second food gives 1.24,
    // with a peak of 1.488 before it settles back.
    const engine::Vector3 size = GetSize();
    sizeTween =
        engine::Tweens::Sequence()
            .Append(
                engine::Tweens::Scale(*graphic, size * popScale, popUpTime).SetEase(engine::Ease::InOutSine))
            .Append(engine::Tweens::Scale(*graphic, size, popDownTime).SetEase(engine::Ease::InOutSine))
            .SetTarget(graphic.Get())
            .OnComplete([finish = std::move(finish)] {
                if (finish) finish();
            });
}

void Monster::CheckBreak() {
    if (NeedEat()) {
        if (animator) animator->ChangeState(MonsterAnimationState::Hungry);
        return;
    }
    GoToBreak();
}

void Monster::GoToBreak() {
    PlaySound(completeSound);
    if (iconParent) iconParent->gameObject().SetActive(false);
    if (animator) animator->ChangeState(MonsterAnimationState::Move);
    // Positions are copied with empty markers left out, so waypoint indices refer to pathPoints
    // and not to paths: for A, empty, B, index 1 is B.
    pathPoints.clear();
    for (const auto& point : paths)
        if (point) pathPoints.push_back(point->Position());
    // With no usable marker the monster attacks the door from where it stands.
    if (pathPoints.empty()) {
        ReachDoor();
        return;
    }
    // Faces the first point right away, before any waypoint callback arrives.
    targetQ = FaceHorizontally(pathPoints.front());
    const engine::Ref<Monster> self(this);
    // The number counts as metres per second only when moveSpeed is above 0; otherwise 0 is passed
    // with speed mode off.
    moveTween = engine::Tweens::Path(transform(), pathPoints, std::max(moveSpeed, 0.f))
                    .SetSpeedBased(moveSpeed > 0.f)
                    .SetEase(engine::Ease::Linear)
                    .OnWaypointChange([self](int index) {
                        if (self) self->OnChangeIndex(index);
                    })
                    .OnComplete([self] {
                        if (self) self->ReachDoor();
                    });
}

void Monster::OnChangeIndex(int index) {
    // An index outside the copied points leaves the current heading alone.
    if (index < 0 || index >= static_cast<int>(pathPoints.size())) return;
    engine::Log::Info(fmt::format("Change index: {}", index));
    targetQ = FaceHorizontally(pathPoints[static_cast<size_t>(index)]);
}

void Monster::ReachDoor() {
    // The last marker that isn't empty sets how the monster stands while it attacks.
    const engine::Transform* end = nullptr;
    for (const auto& point : paths)
        if (point) end = point.Get();
    if (end) targetQ = end->Rotation();
    // The strike holds its own reference to the door, so it does not depend on the monster still
    // existing.
    const engine::Ref<BreakableObject> target = door;
    const engine::Ref<Monster> self(this);
    auto hit = [target] {
        // A door whose object is already inactive is not broken again.
        if (target && target->gameObject().ActiveSelf()) target->Break();
    };
    auto walkOn = [self] {
        if (self) self->MoveToLastPoint();
    };
    // Without an animator nothing would call these back, so both run here in the same order:
    // strike first, then walk on.
    if (!animator) {
        hit();
        walkOn();
        return;
    }
    animator->Attack(std::move(hit), std::move(walkOn));
}

void Monster::MoveToLastPoint() {
    // With no resting point it idles where it stands, in front of the door.
    if (!lastPoint) {
        if (animator) animator->ChangeState(MonsterAnimationState::Idle);
        return;
    }
    if (animator) animator->ChangeState(MonsterAnimationState::Move);
    targetQ = FaceHorizontally(lastPoint->Position());
    const engine::Ref<Monster> self(this);
    moveTween = engine::Tweens::Move(transform(), lastPoint->Position(), std::max(moveSpeed, 0.f))
                    .SetSpeedBased(moveSpeed > 0.f)
                    .SetEase(engine::Ease::Linear)
                    .OnComplete([self] {
                        if (!self) return;
                        if (self->animator) self->animator->ChangeState(MonsterAnimationState::Idle);
                        // The marker is tested again because it may have gone during the walk. The
                        // monster faced its direction of travel until now and only here turns to
                        // the resting pose.
                        if (self->lastPoint) self->targetQ = self->lastPoint->Rotation();
                    });
}

engine::Quaternion Monster::FaceHorizontally(const engine::Vector3& point) const {
    const engine::Vector3 look = point - transform().Position();
    // A point straight above or below gives no heading, so the current target rotation is kept.
    if (std::abs(look.x) < 1e-5f && std::abs(look.z) < 1e-5f) return targetQ;
    // atan2 takes x before z because yaw 0 looks along +z: an offset of (2, 0, 0) gives 90 degrees
    // and (1, 0, 1) gives 45. Height is ignored, so the body never tilts.
    return engine::EulerToRotation({0.f, glm::degrees(std::atan2(look.x, look.z)), 0.f});
}

ItemIcon* Monster::GetIcon(const ItemData& food) const {
    for (const auto& icon : icons)
        if (icon && icon->Data() && icon->Data()->HasSameID(food)) return icon.Get();
    return nullptr;
}

void Monster::InitIcon() {
    if (!iconParent) return;
    // Start relies on this to hide the row of a monster that was fed in an earlier launch.
    if (!NeedEat()) {
        iconParent->gameObject().SetActive(false);
        return;
    }
    if (!iconPrefab) return;
    for (const auto& food : foods) {
        if (!food) continue;
        ItemIcon* icon = engine::Instantiate(*iconPrefab, iconParent.Get());
        if (!icon) continue;
        icon->SetData(food);
        // Foods already eaten get an icon too, shown as ticked, so the row keeps its full length
        // between launches.
        icon->ToggleCheck(IsEaten(food->ID));
        icons.emplace_back(icon);
    }
    // Arranged once, after the loop, when the whole row has been made.
    VornExtension::SortExtension::SortChildByX(*iconParent, VornExtension::SortAnchor::Middle, iconDistance);
}

void Monster::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) const {
    if (!clip) return;
    if (auto* audio = VornExtension::Audio::AudioManager::Reach("Monster")) audio->PlaySFX(clip);
}

// Reports on authored values without changing them. Several of these cases still run: empty
// markers are skipped, and an absent door or resting point is tested before use.
std::vector<engine::FieldProblem> Monster::ContentProblems() const {
    std::vector<engine::FieldProblem> problems;
    if (foods.empty())
        problems.push_back({"foods", "a monster that wants nothing never moves: list its foods"});
    for (size_t i = 0; i < foods.size(); ++i) {
        const auto& food = foods[i];
        if (!food) {
            problems.push_back({fmt::format("foods/{}", i), "empty: point it at a food (Datas/Items/...)"});
            continue;
        }
        if (!food->Holdable)
            problems.push_back({fmt::format("foods/{}", i),
                                fmt::format("'{}' is not Holdable, so it is eaten straight from the stock "
                                            "without flying from the hand; set Holdable on the item",
                                            food->ID)});
    }
    if (!door) problems.push_back({"door", "the door it breaks when fed: point it at a BreakableObject"});
    // any_of is false for an empty list, so that case needs its own test.
    if (paths.empty() || std::any_of(paths.begin(), paths.end(), [](const auto& point) { return !point; }))
        problems.push_back({"paths", "the walk to the door needs its markers, none of them empty"});
    if (!lastPoint) problems.push_back({"lastPoint", "the resting point after the door: set a marker"});
    if (moveSpeed <= 0.f)
        problems.push_back(
            {"moveSpeed", fmt::format("{} m/s never arrives; give a speed above 0", moveSpeed)});
    if (timeEat < 0.f)
        problems.push_back({"timeEat", fmt::format("{} is below 0; give the seconds of chewing", timeEat)});
    if (iconParent && !iconPrefab)
        problems.push_back({"iconPrefab", "the icon holder stays empty: set the icon template"});
    return problems;
}

void Monster::RegisterType() {
    // Only authored fields are registered; icons, isEating and targetQ are public too but belong
    // to the running monster.
    engine::TypeRegistry::Component<Monster>("Monster")
        .Field("animator", &Monster::animator)
        .Field("foods", &Monster::foods)
        .Field("iconParent", &Monster::iconParent)
        .Field("iconPrefab", &Monster::iconPrefab)
        .Field("iconDistance", &Monster::iconDistance)
        .Field("actionType", &Monster::actionType)
        .Field("timeEat", &Monster::timeEat)
        .Field("mouthPoint", &Monster::mouthPoint)
        .Field("eatParicle", &Monster::eatParicle)
        .Field("loveParticle", &Monster::loveParticle)
        .Field("graphic", &Monster::graphic)
        .Field("sizeBoost", &Monster::sizeBoost)
        .Field("iconAnchor", &Monster::iconAnchor)
        .Field("paths", &Monster::paths)
        .Field("lastPoint", &Monster::lastPoint)
        .Field("moveSpeed", &Monster::moveSpeed)
        .Field("door", &Monster::door)
        .Field("eatSound", &Monster::eatSound)
        .Field("completeSound", &Monster::completeSound);
}

#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/gui/TransformFollowerManager.h"

// On a world object: a heads-up marker of kind T that follows it on screen, spawned on first use, shown and
// hidden with the object and destroyed with it. A marker asked for before the heads-up display exists is
// spawned as soon as it does.
template <class T>
class UIFollowPoint : public engine::Component {
  public:
    // The marker copied (pooled) for this object.
    engine::Ref<T> followerTemplate;

    // The marker, spawned on first access; null while there is no heads-up display to show it in. Asked for
    // while it shrinks away, it is replaced by a fresh one.
    T* Follower() {
        wanted = true;
        if (!spawnedFollower || destroyTween.IsActive()) RespawnFollower();
        return spawnedFollower.Get();
    }

    // A new marker for this object (the pool may hand back the old one): a pending removal is called off and
    // an old marker goes back to its pool first.
    void RespawnFollower() {
        destroyTween.Kill();
        if (spawnedFollower) spawnedFollower->Recyle();
        spawnedFollower.Reset();
        TransformFollowerManager* manager = TransformFollowerManager::Ins();
        if (!manager || !followerTemplate) return;
        spawnedFollower = engine::Ref<T>(manager->SpawnControlPositionUI(*followerTemplate, &transform()));
    }

    // The marker shrinks away and then goes back to its pool.
    void DestroyFollower() {
        wanted = false;
        if (!spawnedFollower || destroyTween.IsActive()) return;
        spawnedFollower->ScaleDown();
        destroyTween = engine::Tweens::DelayedCall(
                           0.2f,
                           [this] {
                               if (spawnedFollower) spawnedFollower->Recyle();
                               spawnedFollower.Reset();
                           },
                           false)
                           .SetTarget(this);
    }

    void Start() override { Follower(); }

    // A marker wanted before there was a heads-up display to show it in comes as soon as there is one.
    void LateUpdate() override {
        if (wanted && !spawnedFollower) RespawnFollower();
    }

    void OnEnable() override {
        if (spawnedFollower) spawnedFollower->gameObject().SetActive(true);
    }

    void OnDisable() override {
        if (spawnedFollower) spawnedFollower->gameObject().SetActive(false);
    }

    void OnDestroy() override {
        destroyTween.Kill();
        if (spawnedFollower) engine::GameObject::Destroy(&spawnedFollower->gameObject());
    }

  protected:
    engine::Tween destroyTween;
    engine::Ref<T> spawnedFollower;
    // Follower() was asked for since the last DestroyFollower().
    bool wanted = false;
};

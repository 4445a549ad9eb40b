#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/data/ShopDataP.h"

namespace engine {
class GameObject;
}

// A character skin: its model template and the progress steps that unlock it (one per stage clear).
class SkinDataP : public ShopDataP {
  public:
    static void RegisterType();

    // The character model template.
    engine::Ref<engine::GameObject> ModelPrefab;
    // Progress steps needed to unlock the skin.
    int TotalUnlockProgress = 0;

    // "get_skin_progress_" + ID.
    std::string ProgressKey() const;
    // The stored progress, 0 when nothing is stored.
    int UnlockProgress() const;
    void SetUnlockProgress(int progress);
    // UnlockProgress / TotalUnlockProgress: 1 is complete and it may exceed 1. A skin that needs no step
    // reads as complete.
    float UnlockPercent() const;
    bool CanUnlock() const;
};

/*
 * Keeps a skin's unlock progress as a stored count and compares it with the steps the skin needs.
 * Nothing here changes the unlocked flag: a caller that finds CanUnlock true has to call Unlock
 * itself.
 */
#include "game/data/SkinDataP.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/TypeRegistry.h"

std::string SkinDataP::ProgressKey() const {
    return "get_skin_progress_" + ID;
}

int SkinDataP::UnlockProgress() const {
    return engine::PlayerPrefs::GetInt(ProgressKey(), 0);
}

void SkinDataP::SetUnlockProgress(int progress) {
    engine::PlayerPrefs::SetInt(ProgressKey(), progress);
}

float SkinDataP::UnlockPercent() const {
    // Without steps the fraction would be a division by zero; such a skin is complete from the start.
    if (TotalUnlockProgress <= 0) return 1.f;
    // The casts come before the division, since dividing integers would drop the fraction: 3 of 4
    // steps gives 0.75, not 0.
    return static_cast<float>(UnlockProgress()) / static_cast<float>(TotalUnlockProgress);
}

bool SkinDataP::CanUnlock() const {
    // With 0 steps needed and nothing stored, 0 >= 0 holds, which agrees with UnlockPercent.
    return UnlockProgress() >= TotalUnlockProgress;
}

void SkinDataP::RegisterType() {
    engine::TypeRegistry::Asset<SkinDataP>("SkinDataP")
        .Base<ShopDataP>()
        .Field("ModelPrefab", &SkinDataP::ModelPrefab)
        .Field("TotalUnlockProgress", &SkinDataP::TotalUnlockProgress);
}

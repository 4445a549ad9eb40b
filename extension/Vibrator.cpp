/*
 * Sends each pulse through one unconditional call to the haptics library; the two presets ask for
 * the player's setting every time before they reach it.
 */
#include "extension/Vibrator.h"

#include "extension/PlayerDatas.h"
#include "extension/VornEManager.h"
#include "sdk/haptics/Haptics.h"

namespace VornExtension {

void Vibrator::SoftVibrate() {
    if (PlayerDatas::CanVibrate()) Vibrate(sdk::HapticType::SoftImpact, VornEManager::Ins());
}

void Vibrator::MediumVibrate() {
    if (PlayerDatas::CanVibrate()) Vibrate(sdk::HapticType::MediumImpact, VornEManager::Ins());
}

void Vibrator::Vibrate(sdk::HapticType type, engine::Component*) {
    sdk::Haptics::Play(type);
}

}  // namespace VornExtension

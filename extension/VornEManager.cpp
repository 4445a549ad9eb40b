#include "extension/VornEManager.h"

#include "engine/core/Time.h"

namespace VornExtension {

void VornEManager::Pause() {
    engine::Time::SetTimeScale(0.f);
    ++numPaused;
}

void VornEManager::UnPause() {
    --numPaused;
    if (numPaused <= 0) engine::Time::SetTimeScale(1.f);
}

}  // namespace VornExtension

/*
 * Adds a random gap from the configured range to the current game time to set the next due time.
 * SetTime leaves nextTime alone, so a new range counts from the next ResetNextTime.
 */
#include "extension/RandomDelayCaller.h"

#include "engine/core/Assert.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace VornExtension {

RandomDelayCaller::RandomDelayCaller(float timeDelayMin, float timeDelayMax) {
    SetTime(timeDelayMin, timeDelayMax);
}

void RandomDelayCaller::ResetNextTime() {
    nextTime = engine::Time::GameTime() + engine::Random::Range(timeDelayMin_, timeDelayMax_);
}

void RandomDelayCaller::SetTime(float timeMin, float timeMax) {
    ENGINE_ASSERT(timeMin <= timeMax, "a random delay's minimum is above its maximum");
    timeDelayMin_ = timeMin;
    timeDelayMax_ = timeMax;
}

}  // namespace VornExtension

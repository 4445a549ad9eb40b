/*
 * Compares a stored time with the game clock; Call runs the virtual ResetNextTime, so a subclass
 * decides when the gate opens again.
 */
#include "extension/Caller.h"

#include "engine/core/Time.h"

namespace VornExtension {

bool Caller::CanCall() const {
    return engine::Time::GameTime() > nextTime;
}

bool Caller::Call() {
    if (!CanCall()) return false;
    ResetNextTime();
    return true;
}

void Caller::SetNextTime(float time) {
    nextTime = time;
}

float Caller::GetTimeLeft() const {
    return nextTime - engine::Time::GameTime();
}

}  // namespace VornExtension

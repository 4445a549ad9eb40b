#pragma once
#include "engine/physics/RaycastHit.h"

// What the last cast met. One record is shared by every cast: read it at once, before the next cast.
struct CastResultData {
    engine::RaycastHit Hit;
    bool IsHit = false;
};

/*
 * Moves the next opening to one authored delay after the current game time, and registers both
 * values as fields.
 */
#include "extension/DelayCaller.h"

#include "engine/core/Time.h"
#include "engine/resources/TypeRegistry.h"

namespace VornExtension {

void DelayCaller::ResetNextTime() {
    // Counted from now rather than from the old nextTime, so a late call does not let several
    // through in a row.
    nextTime = engine::Time::GameTime() + timeDelay_;
}

void DelayCaller::RegisterType() {
    engine::TypeRegistry::Struct<DelayCaller>("DelayCaller")
        .Field("timeDelay", &DelayCaller::timeDelay_)
        .Field("nextTime", &DelayCaller::nextTime);
}

}  // namespace VornExtension

/*
 * Registers both loggers by type name, with the two FirebaseLogger fields content may set;
 * AdjustLogger has no authored fields, so its name suffices.
 */
#include "api/log_event/LogEventTypes.h"

#include "api/log_event/AdjustLogger.h"
#include "api/log_event/FirebaseLogger.h"
#include "engine/resources/TypeRegistry.h"

namespace API::LogEvent {

void RegisterLogEventTypes() {
    engine::TypeRegistry::Component<FirebaseLogger>("FirebaseLogger")
        .Field("showLog", &FirebaseLogger::showLog)
        .Field("engagementTimes", &FirebaseLogger::engagementTimes);
    engine::TypeRegistry::Component<AdjustLogger>("AdjustLogger");
}

}  // namespace API::LogEvent

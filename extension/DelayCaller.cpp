#include "extension/DelayCaller.h"

#include "engine/core/Time.h"

namespace VornExtension {

void DelayCaller::ResetNextTime() {
    nextTime = engine::Time::GameTime() + timeDelay_;
}

}  // namespace VornExtension

#include "extension/FrameDelayer.h"

namespace VornExtension {

bool FrameDelayer::Check() {
    if (count < delayNumber) {
        ++count;
        return false;
    }
    count = 0;
    return true;
}

}  // namespace VornExtension

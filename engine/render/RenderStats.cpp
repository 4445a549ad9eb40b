/*
 * Counts the current frame in one object and publishes it to another when the frame ends.
 */
#include "engine/render/RenderStats.h"

#include "engine/core/StaticReset.h"

namespace engine {

namespace {
Static<RenderStats> counting;
Static<RenderStats> last;
}  // namespace

const RenderStats& RenderStats::LastFrame() {
    return *last;
}

RenderStats& RenderStats::Counting() {
    return *counting;
}

void RenderStats::EndFrame(double frameSeconds, double busySeconds) {
    RenderStats& frame = *counting;
    // Times go in before the copy, so counts and times match.
    frame.frameSeconds = frameSeconds;
    frame.busySeconds = busySeconds;
    *last = frame;
    frame = RenderStats{};
}

}  // namespace engine

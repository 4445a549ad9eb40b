/*
 * Keeps the screen's size, density and refresh rate in file-level statics; the setters replace
 * unusable values before storing them, and OnResize is raised only when the size really changes.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/core/StaticReset.h"

namespace engine {

namespace {
Static<int> width{1280};
Static<int> height{720};
Static<float> dpi{96.f};
Static<int> refreshRate{60};
}  // namespace

StaticEvent<int, int> Screen::OnResize;

int Screen::Width() {
    return *width;
}

int Screen::Height() {
    return *height;
}

float Screen::Dpi() {
    return *dpi;
}

int Screen::RefreshRate() {
    return *refreshRate;
}

void Screen::SetSize(int newWidth, int newHeight) {
    // A minimised window reports no area; keep the aspect ratio and the projections finite.
    newWidth = std::max(1, newWidth);
    newHeight = std::max(1, newHeight);
    if (newWidth == *width && newHeight == *height) return;
    // Both dimensions are stored before the event is raised, so a handler that calls Width() or
    // Height() already reads the new size.
    width = newWidth;
    height = newHeight;
    OnResize.Invoke(newWidth, newHeight);
}

void Screen::SetDpi(float newDpi) {
    dpi = newDpi > 0.f ? newDpi : 96.f;
}

void Screen::SetRefreshRate(int hertz) {
    refreshRate = hertz > 0 ? hertz : 60;
}

}  // namespace engine

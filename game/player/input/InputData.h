#pragma once

// The state of the on-screen buttons that share one ID, as the input manager collects it.
struct InputData {
    // Held now.
    bool IsPressing = false;
    // Let go of during this frame; cleared after the frame's updates.
    bool IsPressUp = false;
    // Pressed during this frame; cleared after the frame's updates.
    bool IsPressDown = false;
};

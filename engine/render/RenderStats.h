#pragma once

namespace engine {

// What the renderer did for one frame: the figures of the frame-time overlay (F3) and the render
// benchmark. Counted while a window is open; all zero headless.
struct RenderStats {
    int drawCalls = 0;
    long long triangles = 0;
    // Program, texture, vertex array and framebuffer binds that changed what was bound.
    int stateChanges = 0;
    // Textures and meshes sent to the GPU, and their bytes.
    int uploads = 0;
    long long uploadBytes = 0;
    // Renderers left out because they lie outside the camera's view.
    int culled = 0;
    // Real seconds from the previous frame's swap to this one's, and the part of it spent working (the
    // rest waits for the target frame rate).
    double frameSeconds = 0.0;
    double busySeconds = 0.0;

    // The last frame shown (counts and times of the same frame).
    static const RenderStats& LastFrame();
    // The frame being drawn; the renderer adds to it.
    static RenderStats& Counting();
    // Called by Window::Swap: the counted frame becomes LastFrame() and counting starts again.
    static void EndFrame(double frameSeconds, double busySeconds);
};

}  // namespace engine

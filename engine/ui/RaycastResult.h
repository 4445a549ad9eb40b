#pragma once

namespace engine {

class Canvas;
class GameObject;
class Graphic;

// One graphic under a screen point.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    // Position in drawing order over all canvases (higher is on top).
    int depth = 0;
};

}  // namespace engine

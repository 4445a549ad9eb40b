#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "extension/animation/LoopingAnim.h"

namespace engine {
class Renderer;
}

namespace VornExtension::Animation {

// Scrolls the texture of the renderer on its object (a conveyor belt, flowing water) on the game clock.
class MaterialOffsetAnim : public LoopingAnim {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "MaterialOffsetAnim"; }

    // Texture units per second of game time.
    engine::Vector2 deltaSpeed{0.f, 0.f};
    // Found on the object when created; scrolls its own copy of the material.
    engine::Ref<engine::Renderer> render;
    bool isPlaying = false;

    void Awake() override;
    void Update() override;
    void Play() override { isPlaying = true; }
    // Leaves the texture where it is.
    void Stop() override { isPlaying = false; }
};

}  // namespace VornExtension::Animation

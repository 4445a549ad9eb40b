/*
 * Hooks the UI into the engine's frame and turns it into renderer input. In the event phase
 * scripted gestures feed the input system first, and the event system runs after the input is
 * applied. In the render phase Draw builds the element list, paints it into commands and submits
 * these to the draw list, in that order since each step reads the result of the one before.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/UiVertex.h"
#include "engine/render/Window.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiElementList.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/internal/ScriptedGestures.h"

namespace engine {

static_assert(UiSystem::kDrawOrder > RenderSystem::kSceneOrder &&
                  UiSystem::kDrawOrder < RenderSystem::kOverlayOrder,
              "the UI fills the draw list after the scene and before the overlay pass draws it");
static_assert(UiSystem::kGestureOrder < InputSystem::kApplyOrder &&
                  UiSystem::kEventOrder > InputSystem::kApplyOrder,
              "gestures feed the input before it applies its events; the event system reads them after");

namespace {

// The engine that has the hooks; Install compares against it so that a second call doesn't add
// them twice.
Static<Engine*> installedIn{nullptr};

struct DrawState {
    UiElementList elements;
    UiPainter painter;
};

DrawState& Drawing() {
    static Static<DrawState> state;
    return *state;
}

UiVertex ToDrawVertex(const UiMesh::Vertex& v) {
    return UiVertex{v.position, v.uv, v.color};
}

// Hands the painted frame to the renderer's list: triangle pairs that form a quad go as that quad, lone
// triangles (radial fills) as quads with a repeated corner; texts as runs placed by their top-left corner.
void Submit(const UiPainter& painter, UiDrawList& list) {
    const auto& vertices = painter.Vertices();
    const auto& indices = painter.Indices();
    bool clipping = false;
    ScreenRect clip;
    for (const UiPainter::Command& command : painter.Commands()) {
        // At most one clip is pushed at a time, because nested masks arrive already cut to their
        // common area. The rectangles are compared only while clipping, as an unclipped command's
        // clip has no meaning.
        if (command.clipped != clipping || (clipping && !(command.clip == clip))) {
            if (clipping) list.PopClip();
            if (command.clipped) list.PushClip(command.clip);
            clipping = command.clipped;
            clip = command.clip;
        }
        if (command.kind == UiPainter::Command::Kind::Text) {
            // Rounded to the nearest pixel and kept at 1 or more: 13.5 gives 14, 0.2 gives 1. The
            // rectangle below reaches up to position.y: for 300 and size 20 it starts at 260 and
            // is 40 high.
            const int pixels = std::max(1, static_cast<int>(command.pixelSize + 0.5f));
            // Runs are laid out by the text itself; the rectangle only places the run's top-left corner.
            const ScreenRect at{command.position.x, command.position.y - command.pixelSize * 2.f, 0.f,
                                command.pixelSize * 2.f};
            list.AddText(command.text, pixels, command.color, at, TextAnchor::UpperLeft, false,
                         command.style);
            continue;
        }
        const std::uint32_t end = command.firstIndex + command.indexCount;
        for (std::uint32_t i = command.firstIndex; i + 2 < end; i += 3) {
            const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
            // UiMesh::AddQuad writes a, b, c, c, d, a, for example 0, 1, 2, 2, 3, 0. The repeated
            // c and a reveal the pair, which goes out as the quad 0, 3, 2, 1. The bound on end
            // keeps the test within this command's own indices.
            if (i + 5 < end && indices[i + 3] == c && indices[i + 5] == a) {
                const std::uint32_t d = indices[i + 4];
                list.AddQuad({ToDrawVertex(vertices[a]), ToDrawVertex(vertices[d]), ToDrawVertex(vertices[c]),
                              ToDrawVertex(vertices[b])},
                             command.texture);
                // Together with the loop's own step this passes both triangles.
                i += 3;
                continue;
            }
            list.AddQuad({ToDrawVertex(vertices[a]), ToDrawVertex(vertices[c]), ToDrawVertex(vertices[b]),
                          ToDrawVertex(vertices[b])},
                         command.texture);
        }
    }
    if (clipping) list.PopClip();
}

}  // namespace

void UiSystem::Install(Engine& engine) {
    if (*installedIn == &engine) return;
    installedIn = &engine;
    InputSystem::Install(engine);
    engine.AddHook(
        FramePhase::PlatformEvents, [] { ScriptedGestures::Step(); }, kGestureOrder);
    engine.AddHook(
        FramePhase::PlatformEvents, [] { EventSystem::Current().Process(); }, kEventOrder);
    // Drawn only while a window shows it; headless runs skip the work.
    engine.AddHook(
        FramePhase::Render,
        [] {
            if (Window::IsOpen()) Draw();
        },
        kDrawOrder);
}

bool UiSystem::IsInstalled() {
    // Exists is asked first, so the answer is false when there is no engine; an install into
    // another engine doesn't count.
    return Engine::Exists() && *installedIn == &Engine::Current();
}

void UiSystem::Draw() {
    DrawState& state = Drawing();
    state.elements.Build();
    state.painter.Paint(state.elements);
    Submit(state.painter, UiDrawList::Current());
}

}  // namespace engine

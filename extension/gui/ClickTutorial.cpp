/*
 * Runs one tutorial step over a button: Show fits the overlay, subscribes to the button and places
 * the hole, and the button's click leads to FinishTutorial. Since the same pooled copy can serve
 * the next step, Show sets its state afresh and FinishTutorial clears it before running the
 * callback.
 */
#include "extension/gui/ClickTutorial.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "extension/animation/LoopingAnim.h"

namespace VornExtension::GUI {

namespace {

std::string Describe(engine::Vector3 position) {
    return fmt::format("({:.1f}, {:.1f})", position.x, position.y);
}

}  // namespace

void ClickTutorial::Show(engine::Button& button, std::function<void()> finish) {
    if (root) {
        root->transform().SetLocalScale(engine::Vector3(1.f));
        // Anchors at the parent's corners with zero offsets make the overlay fill whatever canvas
        // it now sits in.
        root->SetAnchors({0.f, 0.f}, {1.f, 1.f});
        root->SetOffsetMin({0.f, 0.f});
        root->SetOffsetMax({0.f, 0.f});
        engine::Log::Info("Root: " + gameObject().Path());
    }
    currentButton = &button;
    onFinish = std::move(finish);
    buttonClick_ = button.onClick.Add(this, &ClickTutorial::FinishTutorial);
    if (handAnim) handAnim->Play();
    engine::Log::Info("Tutorial for " + button.gameObject().Path());
    auto* target = button.gameObject().GetComponent<engine::RectTransform>();
    // The click is already hooked up by now, so without a mask or a target rectangle the tutorial
    // can still be finished; only the hole is left unplaced.
    if (!mask || !target) return;
    // The hole takes the button's size in the overlay's own units, so it fits even when the button's
    // canvas is scaled otherwise.
    const engine::ScreenRect onScreen = target->GetScreenRect();
    const engine::ScreenRect overlay = root ? root->GetScreenRect() : onScreen;
    const engine::UiRect overlayLocal = root ? root->Rect() : engine::UiRect{};
    engine::Vector2 unitsPerPixel{1.f, 1.f};
    // An overlay 1080 pixels wide on screen and 540 wide in its own units gives 0.5 units per
    // pixel, so a 200 pixel button gets a hole 100 units wide. An overlay without area keeps the
    // factor at 1, which avoids dividing by zero.
    if (root && overlay.width > 0.f && overlay.height > 0.f)
        unitsPerPixel = {overlayLocal.width / overlay.width, overlayLocal.height / overlay.height};
    mask->SetSizeDelta({onScreen.width * unitsPerPixel.x, onScreen.height * unitsPerPixel.y});
    mask->transform().SetPosition(button.transform().Position());
    engine::Log::Info("Button Position: " + Describe(button.transform().Position()));
    engine::Log::Info("Mask Position: " + Describe(mask->transform().Position()));
}

void ClickTutorial::FinishTutorial() {
    // Taken first: the finish may show the next tutorial on this very pool copy.
    std::function<void()> finish = std::move(onFinish);
    // A moved-from std::function is in an unspecified state, so it is emptied explicitly.
    onFinish = nullptr;
    // Must come before the callback: a reset after it would drop the subscription made by a new
    // Show on this copy.
    buttonClick_.Reset();
    currentButton = nullptr;
    Recyle();
    if (finish) finish();
}

void ClickTutorial::RegisterType() {
    engine::TypeRegistry::Component<ClickTutorial>("ClickTutorial")
        .Base<RecylableObject>()
        .Field("root", &ClickTutorial::root)
        .Field("mask", &ClickTutorial::mask)
        .Field("handAnim", &ClickTutorial::handAnim);
}

}  // namespace VornExtension::GUI

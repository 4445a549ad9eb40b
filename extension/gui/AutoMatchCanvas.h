#pragma once
#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

namespace VornExtension::GUI {

// Keeps a screen usable on every screen shape: a screen wider than the design matches the canvas to its
// height, a narrower one to its width, so the layout is never cut off.
class AutoMatchCanvas : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "AutoMatchCanvas"; }

    // The design's shape, in pixels.
    float defaultWidth = 720.f;
    float defaultHeight = 1280.f;

    // 1 (match height) when a screen of this size is wider than the design, else 0 (match width).
    float MatchFor(int screenWidth, int screenHeight) const;

    // Sets the CanvasScaler on its object, and again whenever the window changes shape.
    void Awake() override;
    std::vector<engine::FieldProblem> ContentProblems() const override;

  private:
    void Match(int screenWidth, int screenHeight);

    engine::Subscription resized_;
};

}  // namespace VornExtension::GUI

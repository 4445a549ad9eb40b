#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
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
    // A screen held the other way round from the design (portrait for a landscape design) is matched as if
    // the design were turned with it: the scaler's reference resolution is turned too, so the design's short
    // side meets the screen's short side and corner-anchored controls keep their size instead of shrinking
    // to fit the long side across. For layouts anchored to their edges (the play screen, the heads-up bar).
    bool turnWithScreen = false;

    // 1 (match height) when a screen of this size is wider than the design, else 0 (match width); with
    // turnWithScreen, than the design turned to the screen's way round.
    float MatchFor(int screenWidth, int screenHeight) const;
    // The design turned to the screen's way round when turnWithScreen asks for it, else as authored.
    bool Turned(int screenWidth, int screenHeight) const;

    // Sets the CanvasScaler on its object, and again whenever the window changes shape.
    void Awake() override;
    std::vector<engine::FieldProblem> ContentProblems() const override;

  private:
    void Match(int screenWidth, int screenHeight);

    engine::Subscription resized_;
    // The scaler's authored reference resolution, kept while it is turned.
    engine::Vector2 reference_{};
    bool referenceKept_ = false;
};

}  // namespace VornExtension::GUI

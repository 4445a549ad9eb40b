/*
 * Fits a canvas to the screen by choosing whether its scaler matches width or height. Awake
 * applies the choice once and then subscribes, so each resize runs the same Match step. Match
 * takes the decision from MatchFor and, when turning is enabled, swaps the scaler's reference
 * resolution as Turned directs.
 */
#include "extension/gui/AutoMatchCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/CanvasScaler.h"

namespace VornExtension::GUI {

bool AutoMatchCanvas::Turned(int screenWidth, int screenHeight) const {
    if (!turnWithScreen || screenWidth <= 0 || screenHeight <= 0) return false;
    // For a 720 x 1280 design, a 1920 x 1080 screen is turned and a 1080 x 1920 one is not. A
    // square counts as not wide, on either side.
    return (screenWidth > screenHeight) != (defaultWidth > defaultHeight);
}

float AutoMatchCanvas::MatchFor(int screenWidth, int screenHeight) const {
    if (screenHeight <= 0 || defaultHeight <= 0.f || defaultWidth <= 0.f) return 0.f;
    const float ratio = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    const float design =
        Turned(screenWidth, screenHeight) ? defaultHeight / defaultWidth : defaultWidth / defaultHeight;
    // A 720 x 1280 design has the ratio 0.5625: a 1200 x 1920 screen (0.625) gives 1 and a 1080 x
    // 2400 one (0.45) gives 0. An equal ratio gives 0.
    return ratio > design ? 1.f : 0.f;
}

void AutoMatchCanvas::Awake() {
    Match(engine::Screen::Width(), engine::Screen::Height());
    resized_ = engine::Screen::OnResize.Add(this, &AutoMatchCanvas::Match);
}

void AutoMatchCanvas::Match(int screenWidth, int screenHeight) {
    auto* scaler = gameObject().GetComponent<engine::CanvasScaler>();
    if (!scaler) return;
    scaler->matchWidthOrHeight = MatchFor(screenWidth, screenHeight);
    if (!turnWithScreen) return;
    // The authored resolution is saved once, before the first write below. Reading it from the
    // scaler on each resize would pick up an already turned value and swap it back.
    if (!referenceKept_) {
        reference_ = scaler->referenceResolution;
        referenceKept_ = true;
    }
    // Always computed from the saved value, so turning the screen back restores the authored
    // resolution exactly.
    scaler->referenceResolution =
        Turned(screenWidth, screenHeight) ? engine::Vector2{reference_.y, reference_.x} : reference_;
}

std::vector<engine::FieldProblem> AutoMatchCanvas::ContentProblems() const {
    std::vector<engine::FieldProblem> problems;
    if (defaultWidth <= 0.f || defaultHeight <= 0.f)
        problems.push_back({"defaultWidth", "the design's width and height must both be above 0"});
    if (!gameObject().GetComponent<engine::CanvasScaler>())
        problems.push_back({"", "AutoMatchCanvas sets a CanvasScaler: add one to the same object"});
    return problems;
}

void AutoMatchCanvas::RegisterType() {
    engine::TypeRegistry::Component<AutoMatchCanvas>("AutoMatchCanvas")
        .Field("defaultWidth", &AutoMatchCanvas::defaultWidth)
        .Field("defaultHeight", &AutoMatchCanvas::defaultHeight)
        .Field("turnWithScreen", &AutoMatchCanvas::turnWithScreen);
}

}  // namespace VornExtension::GUI

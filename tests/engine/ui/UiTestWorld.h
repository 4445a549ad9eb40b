#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/app/ModuleTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/TestWorld.h"

// The test world with the UI types registered and the UI installed on the stand-in 1280 × 720 screen, and
// builders for small screens: a canvas of constant scale 1 (one canvas unit per pixel, origin of the screen
// at its bottom left) and rectangles placed by their centre in canvas units.
class UiTestWorld : public ::testing::Test, public TestWorld {
  protected:
    UiTestWorld() {
        engine::RegisterModuleTypes();
        engine::UiSystem::Install(engine);
    }

    engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto* canvas = engine::GameObject::Create(name)->AddComponent<engine::Canvas>();
        canvas->sortingOrder = sortingOrder;
        return canvas;
    }

    // A rectangle of `size` whose centre is at `center` (canvas units from the parent's centre).
    static engine::RectTransform* MakeRect(const std::string& name, engine::Component& parent,
                                           engine::Vector2 center, engine::Vector2 size) {
        engine::GameObject* object = engine::GameObject::Create(name, &parent.transform());
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(center);
        return rect;
    }

    // The same with an image on it (a raycast target).
    static engine::Image* MakeImage(const std::string& name, engine::Component& parent,
                                    engine::Vector2 center, engine::Vector2 size) {
        return MakeRect(name, parent, center, size)->gameObject().AddComponent<engine::Image>();
    }

    // Screen point of a canvas point given from the screen centre (scale 1 canvases).
    static engine::Vector2 Screen(engine::Vector2 fromCenter) {
        return fromCenter + engine::Vector2(engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.5f);
    }
};

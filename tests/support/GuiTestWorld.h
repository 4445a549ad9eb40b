#pragma once
#include <gtest/gtest.h>

#include "engine/app/ModuleTypes.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/UiSystem.h"
#include "extension/ExtensionTypes.h"
#include "extension/gui/BaseGUI.h"
#include "extension/gui/BasePauseGUI.h"
#include "extension/gui/BasePopupGUI.h"
#include "extension/gui/GUIController.h"
#include "tests/support/TestWorld.h"

// A screen that counts the ends of its show and hide animations.
template <class Base>
class CountingScreen : public Base {
  public:
    int opened = 0;
    int closed = 0;
    void OnOpened() override {
        Base::OnOpened();
        ++opened;
    }
    void OnClosed() override {
        Base::OnClosed();
        ++closed;
    }
};

// The screens of tests/data/gui/GUI (test types, registered by the world below): a fade on the root and a
// move on a child; a popup without animations and with a close button; two pausing screens with a delayed
// scale.
class AnimatedGUI final : public CountingScreen<VornExtension::GUI::BaseGUI> {
  public:
    const char* TypeName() const override { return "AnimatedGUI"; }
};
class PlainPopupGUI final : public CountingScreen<VornExtension::GUI::BasePopupGUI> {
  public:
    const char* TypeName() const override { return "PlainPopupGUI"; }
};
class PausingGUI final : public CountingScreen<VornExtension::GUI::BasePauseGUI> {
  public:
    const char* TypeName() const override { return "PausingGUI"; }
};
class SecondPausingGUI final : public CountingScreen<VornExtension::GUI::BasePauseGUI> {
  public:
    const char* TypeName() const override { return "SecondPausingGUI"; }
};

// The test world with every module type and those of the layer under test (the library's, or the game's,
// which hold them), the UI installed, and those screens as content.
class GuiTestWorld : public ::testing::Test, public TestWorld {
  protected:
    explicit GuiTestWorld(void (*registerLayerTypes)() = &VornExtension::RegisterExtensionTypes) {
        engine::RegisterModuleTypes();
        registerLayerTypes();
        using engine::TypeRegistry;
        TypeRegistry::Component<AnimatedGUI>("AnimatedGUI").Base<VornExtension::GUI::BaseGUI>();
        TypeRegistry::Component<PlainPopupGUI>("PlainPopupGUI").Base<VornExtension::GUI::BasePopupGUI>();
        TypeRegistry::Component<PausingGUI>("PausingGUI").Base<VornExtension::GUI::BasePauseGUI>();
        TypeRegistry::Component<SecondPausingGUI>("SecondPausingGUI")
            .Base<VornExtension::GUI::BasePauseGUI>();
        engine::UiSystem::Install(engine);
        engine::Resources::SetRoot(ROOMRUN_TEST_DATA_DIR "/gui");
    }

    static VornExtension::GUI::GUIController& Controller() {
        return *VornExtension::GUI::GUIController::Ins();
    }
};

#pragma once
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "extension/AutoInstantiateSingletonVorn.h"
#include "extension/gui/BaseGUI.h"

namespace engine {
class Camera;
}

namespace VornExtension::GUI {

// Finds, makes and keeps the screens: a screen is the prefab at resourcePath + its class name, copied on
// first use as a child of the controller (so it survives world loads), named by that name and cached for
// the rest of the run. Made on first use ("[Vorn Extension] GUIController").
class GUIController : public AutoInstantiateSingletonVorn<GUIController> {
  public:
    const char* TypeName() const override { return "GUIController"; }

    // Screen name -> the screen made from its template.
    std::map<std::string, engine::Ref<BaseGUI>, std::less<>> instantiatedGUIs;
    std::string resourcePath = "GUI/";
    // Kept for screens drawn by a camera; the overlay canvases of our screens draw without one.
    engine::Ref<engine::Camera> mainCamera;
    // Writes the information log.
    bool showLog = false;

    template <class T>
    T* Open() {
        T* gui = GetGUI<T>();
        if (gui) gui->Open();
        return gui;
    }
    template <class T>
    T* Close() {
        T* gui = GetGUI<T>();
        if (gui) gui->Close();
        return gui;
    }
    template <class T>
    T* GetGUI() {
        return GetGUI<T>(ShortName(typeid(T)));
    }
    // The cached screen, or a new one from its template; null (with an error logged) when there is no
    // template, or it holds no T.
    template <class T>
    T* GetGUI(const std::string& guiName) {
        BaseGUI* gui = GetGUI(guiName);
        auto* typed = dynamic_cast<T*>(gui);
        if (gui && !typed) ReportWrongType(*gui, ShortName(typeid(T)));
        return typed;
    }
    BaseGUI* GetGUI(const std::string& guiName);
    BaseGUI* Open(const std::string& guiName);
    BaseGUI* Close(const std::string& guiName);
    // The cached screen only; null when it was never made (or was destroyed).
    BaseGUI* FindGUI(const std::string& guiName) const;
    // Whether the catalogue has a template for the screen.
    bool HasTemplate(const std::string& guiName) const;
    // Closes every cached screen.
    void HideAllGUI();

    // "[GuiController] " + content, when showLog.
    void LogInfor(const std::string& content) const;
    void LogError(const std::string& content) const;

    // The names of the screens open now (from Open until their close begins), in opening order; empty
    // before any screen opened. Does not make the controller.
    static std::vector<std::string> OpenGUIs();
    // A screen by its name, at every Open and every Close asked of it (closing one that is not showing
    // included), wherever the call came from.
    static engine::StaticEvent<const std::string&> OnOpenGUI;
    static engine::StaticEvent<const std::string&> OnCloseGUI;
    // Told by every screen as it opens and as it closes.
    static void NoteOpened(const BaseGUI& gui);
    static void NoteClosed(const BaseGUI& gui);

  private:
    static std::string ShortName(std::type_index type);
    void ReportWrongType(const BaseGUI& gui, const std::string& wanted) const;
};

}  // namespace VornExtension::GUI

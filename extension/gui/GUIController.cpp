/*
 * Serves screens by name from a cache backed by prefabs. Open and Close both go through GetGUI,
 * which returns the cached screen or copies, names and caches a new one. Separately, static state
 * tracks which screens are open: screens report through NoteOpened and NoteClosed, which update
 * the list before raising the matching event, so a listener reading OpenGUIs sees the change.
 */
#include "extension/gui/GUIController.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeRegistry.h"

namespace VornExtension::GUI {

engine::StaticEvent<const std::string&> GUIController::OnOpenGUI;
engine::StaticEvent<const std::string&> GUIController::OnCloseGUI;

namespace {
engine::Static<std::vector<std::string>> openGUIs;
}  // namespace

BaseGUI* GUIController::FindGUI(const std::string& guiName) const {
    const auto found = instantiatedGUIs.find(guiName);
    // The entry of a destroyed screen yields null as well, so GetGUI makes a new copy and
    // overwrites that entry.
    return found == instantiatedGUIs.end() ? nullptr : found->second.Get();
}

bool GUIController::HasTemplate(const std::string& guiName) const {
    return engine::Resources::Exists(resourcePath + guiName);
}

BaseGUI* GUIController::GetGUI(const std::string& guiName) {
    if (BaseGUI* cached = FindGUI(guiName)) return cached;
    const std::string path = resourcePath + guiName;
    // Asking HasTemplate first means a missing template is never loaded and ends in the error
    // below.
    engine::GameObject* prefab = HasTemplate(guiName) ? engine::Resources::LoadPrefab(path) : nullptr;
    // A prefab without a BaseGUI on its root logs both errors, the specific one first; a missing
    // prefab logs only the second.
    if (!prefab || !prefab->GetComponent<BaseGUI>()) {
        if (prefab)
            LogError(
                fmt::format("{} has no screen component (a BaseGUI) on its root object; add the screen's "
                            "component there.",
                            path));
        LogError(
            fmt::format("Cant find {}. Please check path and prefab name to instantiate this GUI.", guiName));
        return nullptr;
    }
    LogInfor("Instantiated GUI: " + guiName);
    engine::GameObject* copy = engine::Instantiate(*prefab, &transform());
    copy->SetName(guiName);
    BaseGUI* gui = copy->GetComponent<BaseGUI>();
    instantiatedGUIs[guiName] = gui;
    return gui;
}

BaseGUI* GUIController::Open(const std::string& guiName) {
    BaseGUI* gui = GetGUI(guiName);
    if (gui) gui->Open();
    return gui;
}

BaseGUI* GUIController::Close(const std::string& guiName) {
    // Closing a screen that was never made creates it first; FindGUI is the lookup that does not.
    BaseGUI* gui = GetGUI(guiName);
    if (gui) gui->Close();
    return gui;
}

void GUIController::HideAllGUI() {
    // Over a copy: a closing screen may open another.
    const auto cached = instantiatedGUIs;
    for (const auto& [name, gui] : cached)
        if (gui) gui->Close();
}

void GUIController::LogInfor(const std::string& content) const {
    if (showLog) engine::Log::Info("[GuiController] " + content);
}

void GUIController::LogError(const std::string& content) const {
    engine::Log::Error("[GuiController] " + content);
}

std::vector<std::string> GUIController::OpenGUIs() {
    // Returned by value, so a caller can open or close screens while looping over the names.
    return *openGUIs;
}

void GUIController::NoteOpened(const BaseGUI& gui) {
    const std::string name = gui.GuiName();
    // Taking the name out before appending keeps it unique and moves a reopened screen to the end:
    // opening A, B, A leaves B, A.
    std::erase(*openGUIs, name);
    openGUIs->push_back(name);
    OnOpenGUI.Invoke(name);
}

void GUIController::NoteClosed(const BaseGUI& gui) {
    const std::string name = gui.GuiName();
    std::erase(*openGUIs, name);
    OnCloseGUI.Invoke(name);
}

std::string GUIController::ShortName(std::type_index type) {
    return engine::TypeRegistry::DisplayName(type);
}

// Called when the screen found or made under a name fails the cast to the wanted class. The caller
// then gets null, but the screen stays cached under that name.
void GUIController::ReportWrongType(const BaseGUI& gui, const std::string& wanted) const {
    LogError(fmt::format("{} is a {}, not a {}; name the template after the screen's class.", gui.Name(),
                         gui.GuiName(), wanted));
}

}  // namespace VornExtension::GUI

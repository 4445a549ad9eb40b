/*
 * Looks up UI objects by path and sends pointer input to their place on screen. A path's first
 * name picks a root canvas, and the rest is walked down from there. Gestures aim at a screen point
 * rather than at the object, so whatever lies on top there receives them. Tap delivers its events
 * at once, while Hold and Drag hand theirs to ScriptedGestures, which plays them over the coming
 * frames.
 */
#include "engine/ui/UiQuery.h"

#include <fmt/format.h>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/internal/ScriptedGestures.h"

namespace engine {

namespace {

// Walks names down from `root`; among siblings of one name the first active one counts.
GameObject* Descend(GameObject& root, std::string_view path) {
    // An empty path returns the root itself. "normalGroup/jumpButton" looks for "normalGroup"
    // first and leaves "jumpButton" for the next round. The walk doesn't go back to a later
    // sibling of the same name when the rest isn't found below the chosen one.
    GameObject* current = &root;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        GameObject* next = nullptr;
        for (Transform* child : current->transform().Children()) {
            GameObject& object = child->gameObject();
            if (object.Name() == name && object.ActiveInHierarchy() && !object.IsDestroying()) {
                next = &object;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current;
}

GameObject* FindOrReport(std::string_view action, std::string_view path) {
    GameObject* element = UiQuery::Find(path);
    if (!element)
        Log::Error(
            fmt::format("{} '{}': no active UI element has that path (it starts with the name of a "
                        "screen's root object, then the names below it)",
                        action, path));
    return element;
}

// A finger at `point` reaches what lies on top there; warns when that is not the element.
void WarnWhenCovered(std::string_view action, std::string_view path, const GameObject& element,
                     Vector2 point) {
    // A hit on a child, such as a button's label, or on a parent isn't reported. The gesture goes
    // ahead either way.
    GameObject* top = EventSystem::Current().Raycast(point).gameObject;
    if (!top)
        Log::Warning(fmt::format("{} '{}': nothing at its centre takes touches", action, path));
    else if (top != &element && !top->transform().IsChildOf(element.transform()) &&
             !element.transform().IsChildOf(top->transform()))
        Log::Warning(fmt::format("{} '{}': '{}' lies on top of it and takes the {}", action, path,
                                 top->Path(), action));
}

}  // namespace

GameObject* UiQuery::Find(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const std::vector<Canvas*> canvases = Canvas::RootCanvases();
    // When two roots share a name, the lower one is still tried if the upper lacks the rest of the
    // path.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        GameObject& root = (*it)->gameObject();
        if (root.Name() != rootName) continue;
        if (GameObject* found = Descend(root, rest)) return found;
    }
    return nullptr;
}

Vector2 UiQuery::CenterOf(const GameObject& element) {
    // The object's position is its pivot, which may sit off centre, so it serves only objects
    // without a rectangle.
    if (const auto* rect = element.GetComponent<RectTransform>())
        return Vector2(element.transform().TransformPoint(Vector3(rect->Rect().Center(), 0.f)));
    return Vector2(element.transform().Position());
}

bool UiQuery::Tap(std::string_view path) {
    GameObject* element = FindOrReport("tap", path);
    if (!element) return false;
    // Taken once, so press and release land on the same point even if the press moves the element.
    const Vector2 point = CenterOf(*element);
    WarnWhenCovered("tap", path, *element, point);
    EventSystem& events = EventSystem::Current();
    events.PointerDown(EventSystem::kScriptPointerId, point);
    events.PointerUp(EventSystem::kScriptPointerId, point);
    return true;
}

void UiQuery::Hold(const GameObject& element, int frames) {
    const Vector2 point = CenterOf(element);
    WarnWhenCovered("hold", element.Path(), element, point);
    ScriptedGestures::AddHold(point, frames);
}

bool UiQuery::Drag(std::string_view path, Vector2 from, Vector2 to, int frames) {
    ENGINE_ASSERT(
        UiSystem::IsInstalled(),
        "UiQuery::Drag is called before UiSystem is installed, which moves its finger frame by frame");
    GameObject* element = FindOrReport("drag", path);
    if (!element) return false;
    // With the centre at (400, 300), from (-50, 0) and to (50, 0) give a line from (350, 300) to
    // (450, 300).
    const Vector2 center = CenterOf(*element);
    ScriptedGestures::AddDrag(center + from, center + to, frames);
    return true;
}

}  // namespace engine

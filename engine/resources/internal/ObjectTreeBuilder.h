#pragma once
// Internal to the content loader: the objects of a prefab or scene file.
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/resources/ContentReport.h"
#include "engine/resources/internal/ContentJson.h"
#include "engine/resources/internal/FieldReader.h"

namespace engine {

class Component;
class GameObject;
class Transform;
class TypeInfo;

// Builds a file's objects in two passes: first every object, component and prefab instance, then
// every field and override, so references may point anywhere in the file. Everything is built under
// an inactive ancestor, so no hook runs until the caller activates the roots.
class ObjectTreeBuilder final : public InFileObjects {
  public:
    // Roots go under `parent` (null: the active scene's top level). With `deferActivation` the roots stay
    // inactive until ActivateRoots; otherwise `parent` must be inactive.
    ObjectTreeBuilder(ContentReport& report, Transform* parent, bool deferActivation);

    // Pass one for a root object; null (reported) when it could not be made at all. `onCreated` runs as
    // soon as the root and its components exist, before its children are made.
    GameObject* CreateRoot(const ContentJson& node, const std::string& jsonPath,
                           const std::function<void(GameObject&)>& onCreated = {});
    // Pass two: fields and overrides, then the authored values the filled components cannot play with.
    void FillAll();
    // Gives each root its authored active state (runs Awake and OnEnable of the active ones).
    void ActivateRoots();

    GameObject* FindObject(const std::string& objectPath, const std::string& jsonPath) override;

  private:
    struct PendingComponent {
        const ContentJson* node;
        std::string jsonPath;
        Component* component;
        const TypeInfo* type;
    };
    struct PendingOverrides {
        const ContentJson* node;
        std::string jsonPath;
        GameObject* instance;
    };
    struct RootState {
        GameObject* object;
        bool active;
    };

    GameObject* CreateNode(const ContentJson& node, const std::string& jsonPath, Transform* parent,
                           const std::string& parentPath, const std::function<void(GameObject&)>* onCreated);
    GameObject* CreatePlain(const ContentJson& node, const std::string& jsonPath, Transform* parent);
    GameObject* CreateInstance(const ContentJson& node, const std::string& jsonPath, Transform* parent);
    // name, tag, layer, position, rotation, scale; returns the authored active state.
    bool ReadObjectKeys(GameObject& object, const ContentJson& node, const std::string& jsonPath,
                        bool active);
    void AddComponents(GameObject& object, const ContentJson& list, const std::string& jsonPath);
    void CreateChildren(GameObject& object, const ContentJson& node, const std::string& jsonPath,
                        const std::string& objectPath);
    void SetActiveState(GameObject& object, bool active, Transform* parent);
    void RegisterSubtree(GameObject& object, const std::string& objectPath);
    void ApplyOverrides(const PendingOverrides& pending);
    void ReadComponent(const TypeInfo& type, Component& component, const ContentJson& node,
                       const std::string& jsonPath);
    void ReportContentProblems(const Component& component, const std::string& jsonPath);

    ContentReport& report_;
    FieldReader reader_;
    Transform* parent_;
    bool deferActivation_;
    std::vector<PendingComponent> components_;
    std::vector<PendingOverrides> overrides_;
    // The components of prefab instances that overrides of this file changed, where they were changed.
    std::vector<std::pair<Component*, std::string>> overridden_;
    std::vector<RootState> roots_;
    std::unordered_map<std::string, std::vector<GameObject*>> objects_;
};

}  // namespace engine

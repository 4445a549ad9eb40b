/*
 * Builds object trees from JSON in phases. CreateRoot creates the objects and components and
 * queues their field nodes; FillAll reads the queued fields and checks the results; ActivateRoots
 * then applies the root flags that were held back. Filling waits because a field may refer by path
 * to an object created later, which FindObject looks up in objects_. The queues point into the
 * JSON, so it must stay alive and unchanged until FillAll returns. Content errors go to the report
 * and building goes on with what remains usable.
 */
#include "engine/resources/internal/ObjectTreeBuilder.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string_view>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/resources/internal/ContentCatalogue.h"
#include "engine/resources/internal/HierarchyCopier.h"

namespace engine {

namespace {

constexpr std::string_view plainKeys[] = {"name",     "active", "tag",        "layer",   "position",
                                          "rotation", "scale",  "components", "children"};
// There is no "components" here: an instance gets its components from the prefab and changes their
// fields through "overrides".
constexpr std::string_view instanceKeys[] = {"prefab",   "name",     "active", "tag",       "layer",
                                             "position", "rotation", "scale",  "overrides", "children"};

template <std::size_t N>
bool IsOneOf(const std::string& key, const std::string_view (&keys)[N]) {
    for (std::string_view known : keys)
        if (key == known) return true;
    return false;
}

template <std::size_t N>
std::string KeyList(const std::string_view (&keys)[N]) {
    std::string list;
    for (std::string_view key : keys)
        list += (list.empty() ? "" : ", ") + std::string(key);
    return list;
}

// A root has an empty parent path, so it yields "Root" rather than "/Root"; its child then yields
// "Root/Child".
std::string JoinPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

}  // namespace

ObjectTreeBuilder::ObjectTreeBuilder(ContentReport& report, Transform* parent, bool deferActivation)
    : report_(report), reader_(report, this), parent_(parent), deferActivation_(deferActivation) {
    // Without deferral the roots get their active flags as soon as they are created, before
    // FillAll. An inactive parent is then what keeps their components from waking with unread
    // fields.
    ENGINE_ASSERT(deferActivation || (parent && !parent->gameObject().ActiveInHierarchy()),
                  "objects built from content would be active before they are complete");
}

// The callback runs for the root alone, since CreateChildren passes null for the objects below. An
// empty function becomes null too, so CreateNode has just the pointer to test.
GameObject* ObjectTreeBuilder::CreateRoot(const ContentJson& node, const std::string& jsonPath,
                                          const std::function<void(GameObject&)>& onCreated) {
    return CreateNode(node, jsonPath, parent_, "", onCreated ? &onCreated : nullptr);
}

// Creates one object and, through CreateChildren, everything below it. Null means that nothing was
// created for this node, and its "children" are then not visited either.
GameObject* ObjectTreeBuilder::CreateNode(const ContentJson& node, const std::string& jsonPath,
                                          Transform* parent, const std::string& parentPath,
                                          const std::function<void(GameObject&)>* onCreated) {
    if (!node.is_object()) {
        report_.Error(jsonPath, fmt::format("expected an object {{\"name\": ...}}, got {}", Describe(node)));
        return nullptr;
    }
    const bool instance = node.contains("prefab");
    for (auto member = node.begin(); member != node.end(); ++member) {
        // An unknown key is reported but does not stop the object from being built, so its other
        // errors still come up in the same run.
        if (instance ? !IsOneOf(member.key(), instanceKeys) : !IsOneOf(member.key(), plainKeys))
            report_.Error(ChildPath(jsonPath, member.key()),
                          instance
                              ? "unknown key of a prefab instance (its keys: " + KeyList(instanceKeys) + ")"
                              : "unknown key of an object (its keys: " + KeyList(plainKeys) + ")");
    }
    GameObject* object =
        instance ? CreateInstance(node, jsonPath, parent) : CreatePlain(node, jsonPath, parent);
    if (!object) return nullptr;
    // Uses the name the object ended up with: an instance without a "name" is found under its
    // prefab's name.
    const std::string objectPath = JoinPath(parentPath, object->Name());
    // Must come before CreateChildren. The walk takes in the descendants an instance got from its
    // prefab, while the JSON children register themselves in their own CreateNode. Done
    // afterwards, it would enter those a second time and FindObject would call their paths
    // ambiguous.
    RegisterSubtree(*object, objectPath);
    // At this point the object has its components, but their queued fields are unread and its JSON
    // children do not exist yet.
    if (onCreated) (*onCreated)(*object);
    CreateChildren(*object, node, jsonPath, objectPath);
    return object;
}

GameObject* ObjectTreeBuilder::CreatePlain(const ContentJson& node, const std::string& jsonPath,
                                           Transform* parent) {
    // Stands in when the key is missing, so the object and its children are still built and
    // checked.
    std::string name = "GameObject";
    const auto nameKey = node.find("name");
    if (nameKey == node.end()) {
        report_.Error(jsonPath, "the object has no \"name\"");
    } else {
        reader_.ReadValue(FieldTraits<std::string>::Get(), &name, *nameKey, ChildPath(jsonPath, "name"));
    }
    GameObject* object = GameObject::Create(name, parent);
    // Inactive before anything is added, so nothing wakes up half-made.
    object->SetActive(false);
    // A plain object is active unless its "active" key says otherwise.
    const bool active = ReadObjectKeys(*object, node, jsonPath, true);
    if (const auto components = node.find("components"); components != node.end())
        AddComponents(*object, *components, ChildPath(jsonPath, "components"));
    // Last, because the flag may take effect at once for objects that are not deferred roots.
    SetActiveState(*object, active, parent);
    return object;
}

GameObject* ObjectTreeBuilder::CreateInstance(const ContentJson& node, const std::string& jsonPath,
                                              Transform* parent) {
    // Indexing a const JSON object needs the key to be present; CreateNode comes here only after
    // finding "prefab".
    const ContentJson& prefab = node["prefab"];
    const std::string prefabPath = ChildPath(jsonPath, "prefab");
    if (!prefab.is_string()) {
        report_.Error(prefabPath, fmt::format("expected a prefab path, got {}", Describe(prefab)));
        return nullptr;
    }
    GameObject* source =
        ContentCatalogue::Get().LoadPrefabForInstance(prefab.get<std::string>(), {&report_, prefabPath});
    if (!source) return nullptr;
    std::string name = source->Name();
    if (const auto nameKey = node.find("name"); nameKey != node.end())
        reader_.ReadValue(FieldTraits<std::string>::Get(), &name, *nameKey, ChildPath(jsonPath, "name"));
    // The copy carries the prefab's field values from here on, so the overrides read in FillAll
    // replace just the fields they name.
    GameObject* object = HierarchyCopier::CopyInactive(*source, parent, name);
    // The default is taken from the prefab, not from the copy, which CopyInactive has left
    // inactive whatever the prefab's flag is.
    const bool active = ReadObjectKeys(*object, node, jsonPath, source->ActiveSelf());
    if (const auto overrides = node.find("overrides"); overrides != node.end()) {
        const std::string overridesPath = ChildPath(jsonPath, "overrides");
        if (overrides->is_object()) {
            // Queued rather than applied, as an override may refer to an object that comes later
            // in the content.
            overrides_.push_back({&*overrides, overridesPath, object});
        } else {
            report_.Error(
                overridesPath,
                fmt::format(
                    "expected an object {{\"ComponentType\": {{fields}}, \"Child/Path/ComponentType\": "
                    "{{fields}}}}, got {}",
                    Describe(*overrides)));
        }
    }
    SetActiveState(*object, active, parent);
    return object;
}

// Applies the keys that plain objects and instances share. Each value starts from what the object
// has now, so a key left out keeps the prefab's value on an instance. The active flag is returned
// instead of set, because the object has to stay inactive until its caller is done with it.
bool ObjectTreeBuilder::ReadObjectKeys(GameObject& object, const ContentJson& node,
                                       const std::string& jsonPath, bool active) {
    if (const auto key = node.find("active"); key != node.end())
        reader_.ReadValue(FieldTraits<bool>::Get(), &active, *key, ChildPath(jsonPath, "active"));
    if (const auto key = node.find("tag"); key != node.end()) {
        std::string tag = object.Tag();
        if (reader_.ReadValue(FieldTraits<std::string>::Get(), &tag, *key, ChildPath(jsonPath, "tag")))
            object.SetTag(std::move(tag));
    }
    if (const auto key = node.find("layer"); key != node.end()) {
        int layer = object.Layer();
        const std::string path = ChildPath(jsonPath, "layer");
        if (reader_.ReadValue(FieldTraits<int>::Get(), &layer, *key, path)) {
            // Both ends are allowed: 31 is set, while 32 is reported and the object keeps the
            // layer it had.
            if (layer < 0 || layer > 31) {
                report_.Error(path, fmt::format("expected a layer from 0 to 31, got {}", layer));
            } else {
                object.SetLayer(layer);
            }
        }
    }
    Transform& transform = object.transform();
    if (const auto key = node.find("position"); key != node.end()) {
        Vector3 position = transform.LocalPosition();
        if (reader_.ReadValue(FieldTraits<Vector3>::Get(), &position, *key, ChildPath(jsonPath, "position")))
            transform.SetLocalPosition(position);
    }
    if (const auto key = node.find("rotation"); key != node.end()) {
        Quaternion rotation = transform.LocalRotation();
        if (reader_.ReadValue(FieldTraits<Quaternion>::Get(), &rotation, *key,
                              ChildPath(jsonPath, "rotation")))
            transform.SetLocalRotation(rotation);
    }
    if (const auto key = node.find("scale"); key != node.end()) {
        Vector3 scale = transform.LocalScale();
        if (reader_.ReadValue(FieldTraits<Vector3>::Get(), &scale, *key, ChildPath(jsonPath, "scale")))
            transform.SetLocalScale(scale);
    }
    return active;
}

// Adds the components that can be created and queues their nodes for FillAll. A bad entry is
// reported and skipped, and the entries after it are still handled.
void ObjectTreeBuilder::AddComponents(GameObject& object, const ContentJson& list,
                                      const std::string& jsonPath) {
    if (!list.is_array()) {
        report_.Error(jsonPath, fmt::format("expected an array of components, got {}", Describe(list)));
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const ContentJson& node = list[i];
        // The index counts the JSON entries, not the components added, so paths stay right after a
        // skipped entry.
        const std::string path = ChildPath(jsonPath, i);
        if (!node.is_object()) {
            report_.Error(path,
                          fmt::format("expected a component {{\"type\": ...}}, got {}", Describe(node)));
            continue;
        }
        const auto typeKey = node.find("type");
        if (typeKey == node.end() || !typeKey->is_string()) {
            report_.Error(ChildPath(path, "type"), "every component names its registered \"type\"");
            continue;
        }
        const std::string typeName = typeKey->get<std::string>();
        const TypeInfo* type = TypeRegistry::Find(typeName);
        std::string problem;
        // The order matters: Transform gets its own message whether or not it is registered, and
        // the branches after the null test use the type.
        if (typeName == "Transform") {
            problem =
                "every object has its Transform already; set position, rotation and scale on the object";
        } else if (!type) {
            problem = fmt::format(
                "unknown component type \"{}\" (is it registered in its layer's type registration?)",
                typeName);
        } else if (type->Category() != TypeCategory::Component) {
            problem = fmt::format("\"{}\" is a {} type, not a component type", typeName,
                                  type->Category() == TypeCategory::Asset ? "data asset" : "struct");
        } else if (type->IsAbstract()) {
            problem = fmt::format("\"{}\" is abstract; use one of its concrete types", typeName);
        }
        if (!problem.empty()) {
            report_.Error(ChildPath(path, "type"), problem);
            continue;
        }
        // The object is still inactive here, so the component can wait for its fields without
        // waking.
        Component* component = object.AddComponent(type->CreateComponent());
        // Keeps the address of the JSON entry, not a copy of it.
        components_.push_back({&node, path, component, type});
    }
}

void ObjectTreeBuilder::CreateChildren(GameObject& object, const ContentJson& node,
                                       const std::string& jsonPath, const std::string& objectPath) {
    const auto children = node.find("children");
    if (children == node.end()) return;
    const std::string childrenPath = ChildPath(jsonPath, "children");
    if (!children->is_array()) {
        report_.Error(childrenPath, fmt::format("expected an array of objects, got {}", Describe(*children)));
        return;
    }
    // A child that fails returns null and its siblings are still created. The result can be
    // dropped because CreateNode has already attached the child to this transform.
    for (std::size_t i = 0; i < children->size(); ++i)
        CreateNode((*children)[i], ChildPath(childrenPath, i), &object.transform(), objectPath, nullptr);
}

// An object created directly under parent_ is a root. With deferral its flag waits in roots_ and
// it stays inactive; objects further down take their flags at once, which wakes nothing while the
// root above them is inactive.
void ObjectTreeBuilder::SetActiveState(GameObject& object, bool active, Transform* parent) {
    if (deferActivation_ && parent == parent_) {
        roots_.push_back({&object, active});
    } else {
        object.SetActive(active);
    }
}

// Paths need not be unique, so each one keeps a list: two children named "Crate" under "Root" both
// go into the entry "Root/Crate". That is no error until a reference uses the path.
void ObjectTreeBuilder::RegisterSubtree(GameObject& object, const std::string& objectPath) {
    objects_[objectPath].push_back(&object);
    for (Transform* child : object.transform().Children())
        RegisterSubtree(child->gameObject(), objectPath + "/" + child->gameObject().Name());
}

// Call this after the last CreateRoot and before ActivateRoots, so that references can reach all
// the roots and components wake with their fields read.
void ObjectTreeBuilder::FillAll() {
    for (const PendingComponent& pending : components_)
        ReadComponent(*pending.type, *pending.component, *pending.node, pending.jsonPath);
    // In order of creation, so where two instances' overrides set the same field, the later one
    // wins.
    for (const PendingOverrides& pending : overrides_)
        ApplyOverrides(pending);
    // Checked once everything is filled: an override may mend what its prefab left unplayable.
    for (const PendingComponent& pending : components_)
        ReportContentProblems(*pending.component, pending.jsonPath);
    // The components an instance got from its prefab are not in components_; they are checked here
    // if an override reached them.
    for (const auto& [component, jsonPath] : overridden_)
        ReportContentProblems(*component, jsonPath);
}

// Reports what the component itself finds wrong with its values, placed at the field concerned. A
// problem with an empty field name skips the loop and lands on the component's own path.
void ObjectTreeBuilder::ReportContentProblems(const Component& component, const std::string& jsonPath) {
    for (const FieldProblem& problem : component.ContentProblems()) {
        // "list/2" names an entry of a field: each part is a step of the JSON path.
        std::string path = jsonPath;
        for (std::size_t start = 0; start < problem.field.size();) {
            // With "list/2" the first slash is at 4, giving "list" and a new start of 5. Then no
            // slash is found, min turns npos into the size 6, the part is "2", and start becomes
            // 7, which ends the loop.
            const std::size_t end = std::min(problem.field.find('/', start), problem.field.size());
            path = ChildPath(path, std::string_view(problem.field).substr(start, end - start));
            start = end + 1;
        }
        report_.Error(path, problem.message);
    }
}

// Serves both new components and overrides. The keys "type" and "enabled" are named to ReadFields
// because they are dealt with elsewhere: AddComponents has used the first and the code below reads
// the second.
void ObjectTreeBuilder::ReadComponent(const TypeInfo& type, Component& component, const ContentJson& node,
                                      const std::string& jsonPath) {
    reader_.ReadFields(type, type.Cast(component), node, jsonPath, {"type", "enabled"});
    // Without the key the component keeps its state, which for an override is the one copied from
    // the prefab.
    if (const auto enabled = node.find("enabled"); enabled != node.end()) {
        bool value = component.IsEnabled();
        if (reader_.ReadValue(FieldTraits<bool>::Get(), &value, *enabled, ChildPath(jsonPath, "enabled")))
            component.SetEnabled(value);
    }
}

// Each key names a component of the instance, and its value holds the fields to replace. A key
// that leads nowhere is reported and the remaining keys are still applied.
void ObjectTreeBuilder::ApplyOverrides(const PendingOverrides& pending) {
    for (auto member = pending.node->begin(); member != pending.node->end(); ++member) {
        const std::string& key = member.key();
        const std::string path = ChildPath(pending.jsonPath, key);
        // The last slash parts object from type: "Arm/Hand/Light" has it at 8 and gives "Arm/Hand"
        // and "Light". A bare "Light" gives an empty object path, which stands for the instance's
        // root.
        const std::size_t slash = key.rfind('/');
        const std::string objectPath = slash == std::string::npos ? "" : key.substr(0, slash);
        const std::string typeName = slash == std::string::npos ? key : key.substr(slash + 1);
        Transform* target = pending.instance->transform().Find(objectPath);
        if (!target) {
            report_.Error(path, fmt::format("the prefab instance has no object \"{}\" (override keys are "
                                            "\"ComponentType\" or \"Child/Path/ComponentType\")",
                                            objectPath));
            continue;
        }
        const TypeInfo* type = TypeRegistry::Find(typeName);
        if (!type || type->Category() != TypeCategory::Component) {
            report_.Error(path, fmt::format("unknown component type \"{}\"", typeName));
            continue;
        }
        Component* component = nullptr;
        // The first match in component order is taken, so a key cannot pick out a second component
        // of the same type.
        for (const auto& candidate : target->gameObject().Components()) {
            if (type->IsInstance(*candidate)) {
                component = candidate.get();
                break;
            }
        }
        if (!component) {
            report_.Error(path,
                          fmt::format("\"{}\" of the prefab instance has no {}",
                                      objectPath.empty() ? pending.instance->Name() : objectPath, typeName));
            continue;
        }
        if (!member.value().is_object()) {
            report_.Error(path, fmt::format("expected an object of {} fields, got {}", typeName,
                                            Describe(member.value())));
            continue;
        }
        ReadComponent(*type, *component, member.value(), path);
        // Several overrides may reach one component. It is listed once, under the first path, so
        // that FillAll does not repeat its problems for each of them.
        const bool listed = std::any_of(overridden_.begin(), overridden_.end(),
                                        [&](const auto& entry) { return entry.first == component; });
        if (!listed) overridden_.emplace_back(component, path);
    }
}

// The last phase, run after FillAll: setting the flags is what lets components wake. Without
// deferral roots_ is empty and this does nothing.
void ObjectTreeBuilder::ActivateRoots() {
    for (const RootState& root : roots_)
        root.object->SetActive(root.active);
}

// Finds an object by its full path from a root. Asked before all roots are created, it would miss
// later objects and could take a duplicated path for a unique one.
GameObject* ObjectTreeBuilder::FindObject(const std::string& objectPath, const std::string& jsonPath) {
    const auto found = objects_.find(objectPath);
    if (found == objects_.end()) {
        report_.Error(jsonPath,
                      fmt::format("no object \"{}\" in this file (object paths are the names from a root "
                                  "of the file down, like \"Root/Child\")",
                                  objectPath));
        return nullptr;
    }
    // Picking the first of several would tie the reference to the order of the content, so a
    // shared path counts as an error.
    if (found->second.size() > 1) {
        report_.Error(jsonPath,
                      fmt::format("{} objects have the path \"{}\"; rename one so the reference is clear",
                                  found->second.size(), objectPath));
        return nullptr;
    }
    return found->second.front();
}

}  // namespace engine

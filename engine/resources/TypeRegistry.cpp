/*
 * Keeps one shared table of types and enums, filled by Add and AddEnum and read by the lookups, by
 * CopyFields and by Verify. Lookups by C++ type match exactly and don't fall back to a base.
 * CopyFields walks a component's registered fields in pairs, copies each value and then, given a
 * map, redirects the references in the copy. Verify belongs after all registration, since types
 * may name bases, structs and enums that register later than they do.
 */
#include "engine/resources/TypeRegistry.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <map>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeList.h"

namespace engine {

namespace {

struct RegistryState {
    // The vectors own the entries through unique_ptr, so the raw pointers in the maps and those
    // handed to callers stay valid as the vectors grow.
    std::vector<std::unique_ptr<TypeInfo>> types;
    // The transparent comparison lets Find search with a string_view without building a string.
    std::map<std::string, TypeInfo*, std::less<>> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    std::vector<std::unique_ptr<EnumInfo>> enums;
    std::unordered_map<std::type_index, EnumInfo*> enumsByType;
};

RegistryState& State() {
    static Static<RegistryState> state;
    return *state;
}

// Tells whether a value of this type may need Remap. A struct counts as holding references without
// a look at its fields; a list counts as its element does, so a list of lists of numbers gives
// false.
bool HoldsRefs(const FieldType& type) {
    switch (type.kind) {
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef:
        case FieldKind::Struct:
            return true;
        case FieldKind::List:
            return HoldsRefs(*type.element);
        default:
            return false;
    }
}

// Redirects the references inside `value` to their counterparts in `remap`, descending through
// lists and structs. A null reference, or a target the map does not contain, stays as it is: with
// A mapped to A2, a reference to A becomes A2 while one to B still points to B.
void Remap(const FieldType& type, void* value, const TypeRegistry::CopyMap& remap) {
    switch (type.kind) {
        case FieldKind::ObjectRef: {
            auto* ref = static_cast<Ref<GameObject>*>(value);
            if (GameObject* target = ref->Get())
                if (const auto found = remap.find(target); found != remap.end())
                    *ref = Ref<GameObject>(static_cast<GameObject*>(found->second));
            break;
        }
        case FieldKind::ComponentRef:
            if (Component* target = type.getComponent(value))
                if (const auto found = remap.find(target); found != remap.end())
                    type.setComponent(value, static_cast<Component*>(found->second));
            break;
        case FieldKind::List:
            // Asked once for the element type, so a long list of plain values is not walked at
            // all.
            if (HoldsRefs(*type.element))
                for (std::size_t i = 0, count = type.size(value); i < count; ++i)
                    Remap(*type.element, type.at(value, i), remap);
            break;
        case FieldKind::Struct:
            // A struct type that is not registered has no known fields to visit and is passed
            // over; Verify reports such types.
            if (const TypeInfo* info = TypeRegistry::Find(type.type))
                info->ForEachField(
                    value, [&](const FieldInfo& field, void* member) { Remap(*field.type, member, remap); });
            break;
        default:
            break;
    }
}

// Lists are peeled down to their innermost element, so a list of lists of an enum is checked as
// that enum. Fields inside a struct are not followed here, because Verify visits each registered
// struct as a type of its own.
bool VerifyField(const TypeInfo& owner, const FieldInfo& field, const FieldType& type) {
    switch (type.kind) {
        case FieldKind::Enum:
            if (TypeRegistry::FindEnum(type.type)) return true;
            Log::Error(
                "TypeRegistry: the field " + owner.Name() + "." + field.name + " is of the enum type " +
                TypeRegistry::DisplayName(type.type) +
                ", which is not registered; register it with TypeRegistry::Enum beside its definition and "
                "call that from its layer's list of types");
            return false;
        case FieldKind::Struct: {
            const TypeInfo* info = TypeRegistry::Find(type.type);
            if (info && info->Category() == TypeCategory::Struct) return true;
            Log::Error(
                "TypeRegistry: the field " + owner.Name() + "." + field.name + " is of the type " +
                TypeRegistry::DisplayName(type.type) +
                ", which is not registered as a struct; give it a RegisterType() with TypeRegistry::Struct "
                "and call that from its layer's list of types");
            return false;
        }
        case FieldKind::List:
            return VerifyField(owner, field, *type.element);
        default:
            return true;
    }
}

}  // namespace

TypeInfo& TypeRegistry::Add(std::string name, TypeCategory category, std::type_index type,
                            TypeInfo::Ops ops) {
    RegistryState& state = State();
    if (const auto found = state.byType.find(type); found != state.byType.end()) {
        // Registering again (a registration function called twice) starts the type afresh.
        TypeInfo& info = *found->second;
        ENGINE_ASSERT(
            info.name_ == name && info.category_ == category,
            fmt::format("type {} is registered again as '{}' or as another kind", info.name_, name));
        // The same TypeInfo is refilled rather than replaced, so pointers to it, including the
        // base links of derived types, remain valid. Its fields and base have to be registered
        // again after this.
        info.ops_ = ops;
        info.fields_.clear();
        info.SetBase(typeid(void), nullptr);
        return info;
    }
    ENGINE_ASSERT(state.byName.find(name) == state.byName.end(),
                  fmt::format("two types are registered under the name '{}'", name));
    // The name is copied here because the original is moved into the byName key below.
    auto info = std::make_unique<TypeInfo>(name, category, type, ops);
    TypeInfo* raw = info.get();
    state.types.push_back(std::move(info));
    state.byName.emplace(std::move(name), raw);
    state.byType.emplace(type, raw);
    return *raw;
}

void TypeRegistry::AddEnum(std::string name, std::type_index type,
                           std::vector<std::pair<std::string, long long>> members) {
    RegistryState& state = State();
    if (const auto found = state.enumsByType.find(type); found != state.enumsByType.end()) {
        ENGINE_ASSERT(found->second->name == name,
                      fmt::format("enum {} is registered again as '{}'", found->second->name, name));
        // Replaces the members in place, so EnumInfo pointers already handed out see the new list.
        found->second->members = std::move(members);
        return;
    }
    state.enums.push_back(std::make_unique<EnumInfo>(EnumInfo{std::move(name), std::move(members)}));
    state.enumsByType.emplace(type, state.enums.back().get());
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    const RegistryState& state = State();
    const auto found = state.byName.find(name);
    return found == state.byName.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> RegisteredTypes() {
    std::vector<const TypeInfo*> all;
    for (const auto& type : State().types)
        all.push_back(type.get());
    return all;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    const RegistryState& state = State();
    const auto found = state.byType.find(type);
    return found == state.byType.end() ? nullptr : found->second;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) {
    const RegistryState& state = State();
    const auto found = state.enumsByType.find(type);
    return found == state.enumsByType.end() ? nullptr : found->second;
}

// typeid gives the object's actual class, so an unregistered class derived from a registered one
// yields null, not its base's entry.
const TypeInfo* TypeRegistry::Of(const engine::Component& component) {
    return Find(typeid(component));
}

const TypeInfo* TypeRegistry::Of(const DataAsset& asset) {
    return Find(typeid(asset));
}

std::string_view TypeRegistry::NameOf(const engine::Component& component) {
    // Transform is named without consulting the registry; any other component that is not
    // registered gets an empty name. The view points into the TypeInfo's own string and doesn't
    // own it.
    if (dynamic_cast<const Transform*>(&component)) return "Transform";
    const TypeInfo* type = Of(component);
    return type ? std::string_view(type->Name()) : std::string_view();
}

std::string TypeRegistry::DisplayName(std::type_index type) {
    if (const TypeInfo* info = Find(type)) return info->Name();
    if (const EnumInfo* info = FindEnum(type)) return info->name;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // The text is copied before the buffer is freed, since __cxa_demangle allocates it with
    // malloc. When demangling fails the raw type name is used, and freeing the null pointer does
    // nothing.
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

// Null for an unknown name, for an asset or struct type, and for an abstract component.
std::unique_ptr<engine::Component> TypeRegistry::Create(std::string_view name) {
    const TypeInfo* type = Find(name);
    return type && type->Category() == TypeCategory::Component ? type->CreateComponent() : nullptr;
}

bool TypeRegistry::CopyFields(const engine::Component& from, engine::Component& to, const CopyMap* remap) {
    const TypeInfo* type = Of(from);
    // Both must be of exactly the same class, because one TypeInfo computes the addresses in both.
    // On false, `to` has not been touched.
    if (!type || typeid(from) != typeid(to)) return false;
    to.SetEnabled(from.IsEnabled());
    // Fields are only read from `from`; the instance pointers are untyped.
    void* source = type->Cast(const_cast<engine::Component&>(from));
    type->ForEachFieldPair(source, type->Cast(to), [&](const FieldInfo& field, void* original, void* copy) {
        field.type->copy(original, copy);
        // Runs after the copy and on the copy alone, so the original keeps its references.
        if (remap && HoldsRefs(*field.type)) Remap(*field.type, copy, *remap);
    });
    return true;
}

bool TypeRegistry::Verify() {
    bool complete = true;
    for (const auto& type : State().types) {
        // The type named a base but the lookup finds none; Base() would then return null and the
        // inherited fields would silently be left out of every walk.
        if (type->HasBase() && !type->Base()) {
            Log::Error(
                "TypeRegistry: " + type->Name() + " names " + DisplayName(type->BaseCppType()) +
                " as its base, which is not registered; add the base to its layer's list of types too");
            complete = false;
        }
        for (const FieldInfo& field : type->OwnFields())
            complete = VerifyField(*type, field, *field.type) && complete;
    }
    return complete;
}

}  // namespace engine

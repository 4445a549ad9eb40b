#pragma once
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/resources/DataAsset.h"
#include "engine/resources/TypeBuilder.h"
#include "engine/resources/TypeInfo.h"

namespace engine {

class Object;

// The one table of authored types: components, data assets, plain structs and enums, by the names the
// content uses. Each type registers its own fields in a static RegisterType() beside its class (an enum in
// a Register<Enum>() function beside its definition), and each layer lists its types once in one function
// (RegisterModuleTypes, and the like for the layers above) called after the engine starts; static
// initialisers are not used, as linking from static libraries drops them. The table is emptied at engine
// shutdown.
class TypeRegistry {
  public:
    template <class T>
    static TypeBuilder<T> Component(std::string name) {
        static_assert(std::is_base_of_v<engine::Component, T>,
                      "TypeRegistry::Component<T> needs a component type");
        TypeInfo::Ops ops;
        ops.castComponent = [](engine::Component* c) -> void* { return dynamic_cast<T*>(c); };
        if constexpr (!std::is_abstract_v<T>)
            ops.createComponent = []() -> std::unique_ptr<engine::Component> {
                return std::make_unique<T>();
            };
        return TypeBuilder<T>(Add(std::move(name), TypeCategory::Component, typeid(T), ops));
    }

    template <class T>
    static TypeBuilder<T> Asset(std::string name) {
        static_assert(std::is_base_of_v<DataAsset, T>,
                      "TypeRegistry::Asset<T> needs a type derived from DataAsset");
        TypeInfo::Ops ops;
        ops.castAsset = [](DataAsset* a) -> void* { return dynamic_cast<T*>(a); };
        if constexpr (!std::is_abstract_v<T>)
            ops.createAsset = []() -> std::shared_ptr<DataAsset> { return std::make_shared<T>(); };
        return TypeBuilder<T>(Add(std::move(name), TypeCategory::Asset, typeid(T), ops));
    }

    // A plain struct held by value in fields (a settings group); authored as a JSON object.
    template <class T>
    static TypeBuilder<T> Struct(std::string name) {
        static_assert(std::is_class_v<T> && std::is_copy_assignable_v<T>,
                      "TypeRegistry::Struct<T> needs a copyable struct");
        return TypeBuilder<T>(Add(std::move(name), TypeCategory::Struct, typeid(T), {}));
    }

    template <class E>
    static void Enum(std::string name, std::initializer_list<std::pair<std::string_view, E>> members) {
        Enum<E>(std::move(name),
                std::span<const std::pair<std::string_view, E>>(members.begin(), members.size()));
    }
    // The same from a name table a module keeps for its own lookups.
    template <class E>
    static void Enum(std::string name, std::span<const std::pair<std::string_view, E>> members) {
        static_assert(std::is_enum_v<E>, "TypeRegistry::Enum<E> needs an enum type");
        std::vector<std::pair<std::string, long long>> numbered;
        for (const auto& [member, value] : members)
            numbered.emplace_back(std::string(member), static_cast<long long>(value));
        AddEnum(std::move(name), typeid(E), std::move(numbered));
    }
    // The same for an enum numbered from 0 to `last`, named by the function its module keeps for its own
    // lookups.
    template <class E>
    static void Enum(std::string name, E last, std::string_view (*nameOf)(E)) {
        std::vector<std::pair<std::string_view, E>> members;
        for (int value = 0; value <= static_cast<int>(last); ++value)
            members.emplace_back(nameOf(static_cast<E>(value)), static_cast<E>(value));
        Enum<E>(std::move(name), std::span<const std::pair<std::string_view, E>>(members));
    }

    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    static const EnumInfo* FindEnum(std::type_index type);
    // The registered type of the component's (or asset's) own class; null when that class is not registered.
    static const TypeInfo* Of(const engine::Component& component);
    static const TypeInfo* Of(const DataAsset& asset);
    // The registered name of the component's class ("Transform" for transforms); empty when unregistered.
    static std::string_view NameOf(const engine::Component& component);
    // A name for messages: the registered name, else the C++ name.
    static std::string DisplayName(std::type_index type);

    // A new component of a registered, concrete component type; null otherwise.
    static std::unique_ptr<engine::Component> Create(std::string_view name);

    // Maps objects and components of an original hierarchy to their copies.
    using CopyMap = std::unordered_map<const Object*, Object*>;
    // Copies the registered fields (and the enabled flag) of `from` into `to`, which must be of the same
    // class; refs to anything in `remap` are pointed at its copy. False when the class is not registered.
    static bool CopyFields(const engine::Component& from, engine::Component& to,
                           const CopyMap* remap = nullptr);

    // Checks that every enum, struct and base named by a registered field is registered; logs each gap.
    static bool Verify();

  private:
    static TypeInfo& Add(std::string name, TypeCategory category, std::type_index type, TypeInfo::Ops ops);
    static void AddEnum(std::string name, std::type_index type,
                        std::vector<std::pair<std::string, long long>> members);
};

}  // namespace engine

#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/resources/DataAsset.h"

namespace engine {

class GameObject;

enum class FieldKind {
    Bool,
    Int,
    Float,
    Double,
    String,
    Vector2,
    Vector3,
    Vector4,
    Quaternion,
    Color,
    Enum,          // a registered enum, authored by member name
    Struct,        // a registered plain struct, authored as an object
    List,          // std::vector of any supported type
    ObjectRef,     // Ref<GameObject>
    ComponentRef,  // Ref<T>, T a component (Transform included) or an interface components implement
    AssetRef,      // std::shared_ptr<T>, T a data asset
};

// What the loader and the copier need to know about one C++ member type: one constant table per type,
// made by FieldTraits. The loader works on raw member addresses through these functions, so the JSON
// handling stays in one source file and the registration stays typed.
struct FieldType {
    FieldKind kind;
    // The member type itself; for Enum and Struct the registered type; for refs the referenced type T.
    std::type_index type;
    void (*copy)(const void* from, void* to);
    // List
    const FieldType* element = nullptr;
    std::size_t (*size)(const void* list) = nullptr;
    void (*resize)(void* list, std::size_t count) = nullptr;
    void* (*at)(void* list, std::size_t index) = nullptr;
    void (*erase)(void* list, std::size_t index) = nullptr;
    // Enum
    long long (*getEnum)(const void* value) = nullptr;
    void (*setEnum)(void* value, long long number) = nullptr;
    // ComponentRef: the live target as a component; setting fails (returns false) when the component is
    // not a T. A null target empties the ref.
    Component* (*getComponent)(const void* ref) = nullptr;
    bool (*setComponent)(void* ref, Component* target) = nullptr;
    // AssetRef: fails (returns false) when the asset is not a T; a null asset empties the pointer.
    bool (*setAsset)(void* pointer, const std::shared_ptr<DataAsset>& asset) = nullptr;
};

namespace field_detail {
template <class T>
void Copy(const void* from, void* to) {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
}
template <class T>
Component* AsComponent(T* target) {
    if constexpr (std::is_base_of_v<Component, T>) {
        return target;
    } else {
        return dynamic_cast<Component*>(target);
    }
}
}  // namespace field_detail

// The types read natively; their tables live in FieldType.cpp.
const FieldType& BasicFieldType(FieldKind kind);

// FieldTraits<M>::Get() is the table of member type M. Anything that is not one of the supported
// types below is taken for a struct, which must then be registered with TypeRegistry::Struct.
template <class M>
struct FieldTraits {
    static const FieldType& Get() {
        if constexpr (std::is_enum_v<M>) {
            static const FieldType type{
                .kind = FieldKind::Enum,
                .type = typeid(M),
                .copy = &field_detail::Copy<M>,
                .getEnum =
                    [](const void* value) { return static_cast<long long>(*static_cast<const M*>(value)); },
                .setEnum = [](void* value,
                              long long number) { *static_cast<M*>(value) = static_cast<M>(number); },
            };
            return type;
        } else {
            static_assert(std::is_class_v<M> && std::is_copy_assignable_v<M>,
                          "This member type cannot be authored: use bool, int, float, double, std::string, a "
                          "math type, Color, a registered enum or struct, std::vector, Ref<T> or "
                          "std::shared_ptr<SomeAsset>");
            static const FieldType type{
                .kind = FieldKind::Struct, .type = typeid(M), .copy = &field_detail::Copy<M>};
            return type;
        }
    }
};

template <>
struct FieldTraits<bool> {
    static const FieldType& Get() { return BasicFieldType(FieldKind::Bool); }
};
template <>
struct FieldTraits<int> {
    static const FieldType& Get() { return BasicFieldType(FieldKind::Int); }
};
template <>
struct FieldTraits<float> {
    static const FieldType& Get() { return BasicFieldType(FieldKind::Float); }
};
template <>
struct FieldTraits<double> {
    static const FieldType& Get() { return BasicFieldType(FieldKind::Double); }
};
template <>
struct FieldTraits<std::string> {
    static const FieldType& Get() { return BasicFieldType(FieldKind::String); }
};
template <>
struct FieldTraits<Vector2> {
    static const FieldType& Get() { return BasicFieldType(FieldKind::Vector2); }
};
template <>
struct FieldTraits<Vector3> {
    static const FieldType& Get() { return BasicFieldType(FieldKind::Vector3); }
};
template <>
struct FieldTraits<Vector4> {
    static const FieldType& Get() { return BasicFieldType(FieldKind::Vector4); }
};
template <>
struct FieldTraits<Quaternion> {
    static const FieldType& Get() { return BasicFieldType(FieldKind::Quaternion); }
};
template <>
struct FieldTraits<Color> {
    static const FieldType& Get() { return BasicFieldType(FieldKind::Color); }
};
template <>
struct FieldTraits<Ref<GameObject>> {
    static const FieldType& Get() { return BasicFieldType(FieldKind::ObjectRef); }
};

template <class E>
struct FieldTraits<std::vector<E>> {
    static_assert(!std::is_same_v<E, bool>, "std::vector<bool> cannot be authored; use std::vector<int>");
    static const FieldType& Get() {
        using List = std::vector<E>;
        static const FieldType type{
            .kind = FieldKind::List,
            .type = typeid(List),
            .copy = &field_detail::Copy<List>,
            .element = &FieldTraits<E>::Get(),
            .size = [](const void* list) { return static_cast<const List*>(list)->size(); },
            .resize = [](void* list, std::size_t count) { static_cast<List*>(list)->resize(count); },
            .at = [](void* list, std::size_t index) -> void* { return &(*static_cast<List*>(list))[index]; },
            .erase =
                [](void* list, std::size_t index) {
                    auto* typed = static_cast<List*>(list);
                    typed->erase(typed->begin() + static_cast<std::ptrdiff_t>(index));
                },
        };
        return type;
    }
};

template <class T>
struct FieldTraits<Ref<T>> {
    static_assert(std::is_polymorphic_v<T>,
                  "Ref<T> fields refer to components or to interfaces that components implement");
    static const FieldType& Get() {
        static const FieldType type{
            .kind = FieldKind::ComponentRef,
            .type = typeid(T),
            .copy = &field_detail::Copy<Ref<T>>,
            .getComponent = [](const void* ref) -> Component* {
                return field_detail::AsComponent(static_cast<const Ref<T>*>(ref)->Get());
            },
            .setComponent =
                [](void* ref, Component* target) {
                    auto* typed = static_cast<Ref<T>*>(ref);
                    if (!target) {
                        typed->Reset();
                        return true;
                    }
                    T* cast = dynamic_cast<T*>(target);
                    if (!cast) return false;
                    *typed = Ref<T>::Of(target, cast);
                    return true;
                },
        };
        return type;
    }
};

template <class T>
struct FieldTraits<std::shared_ptr<T>> {
    static_assert(std::is_base_of_v<DataAsset, T>,
                  "std::shared_ptr fields hold data assets (types derived from engine::DataAsset)");
    static const FieldType& Get() {
        static const FieldType type{
            .kind = FieldKind::AssetRef,
            .type = typeid(T),
            .copy = &field_detail::Copy<std::shared_ptr<T>>,
            .setAsset =
                [](void* pointer, const std::shared_ptr<DataAsset>& asset) {
                    auto* typed = static_cast<std::shared_ptr<T>*>(pointer);
                    if (!asset) {
                        typed->reset();
                        return true;
                    }
                    auto cast = std::dynamic_pointer_cast<T>(asset);
                    if (!cast) return false;
                    *typed = std::move(cast);
                    return true;
                },
        };
        return type;
    }
};

}  // namespace engine

#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/resources/FieldType.h"

namespace engine {

class Component;
class DataAsset;

enum class TypeCategory { Component, Asset, Struct };

// One authored member of a registered type.
struct FieldInfo {
    std::string name;
    const FieldType* type;
    // The member's address inside an instance of the type that declared the field.
    std::function<void*(void*)> address;
};

// A registered enum: members by name, in registration order.
struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, long long>> members;

    std::optional<long long> ValueOf(std::string_view member) const;
    // "Foot, Jetpack": for messages.
    std::string MemberList() const;
};

// What the registry knows about one registered component, asset or struct type. Instances are handled
// as raw pointers to the registered type ("instance pointers"), obtained through Cast.
class TypeInfo {
  public:
    // The functions that create and recognise instances; null where the category or abstractness rules
    // them out.
    struct Ops {
        void* (*castComponent)(Component*) = nullptr;
        void* (*castAsset)(DataAsset*) = nullptr;
        std::unique_ptr<Component> (*createComponent)() = nullptr;
        std::shared_ptr<DataAsset> (*createAsset)() = nullptr;
    };

    TypeInfo(std::string name, TypeCategory category, std::type_index type, Ops ops)
        : name_(std::move(name)), category_(category), type_(type), ops_(ops) {}
    TypeInfo(const TypeInfo&) = delete;

    const std::string& Name() const { return name_; }
    TypeCategory Category() const { return category_; }
    std::type_index CppType() const { return type_; }
    // A registered component or asset type that cannot be created (an abstract base).
    bool IsAbstract() const { return !ops_.createComponent && !ops_.createAsset; }
    // The registered base named with Base<B>(); null when there is none or it is not registered.
    const TypeInfo* Base() const;
    std::type_index BaseCppType() const { return baseType_; }
    bool HasBase() const { return toBase_ != nullptr; }

    // A field of this type or of one of its bases.
    const FieldInfo* FindField(std::string_view name) const;
    // The member of `field` (found by FindField) inside `instance`, an instance pointer of this type.
    void* FieldAddress(const FieldInfo& field, void* instance) const;
    // "speed, target": every field name, bases first, for messages.
    std::string FieldList() const;
    const std::vector<FieldInfo>& OwnFields() const { return fields_; }

    // Visits every field with its member address, bases first: visit(const FieldInfo&, void* member).
    template <class F>
    void ForEachField(void* instance, F&& visit) const {
        if (const TypeInfo* base = Base()) base->ForEachField(toBase_(instance), visit);
        for (const FieldInfo& field : fields_)
            visit(field, field.address(instance));
    }

    // The same for two instances at once (a copy): visit(const FieldInfo&, void* first, void* second).
    template <class F>
    void ForEachFieldPair(void* first, void* second, F&& visit) const {
        if (const TypeInfo* base = Base()) base->ForEachFieldPair(toBase_(first), toBase_(second), visit);
        for (const FieldInfo& field : fields_)
            visit(field, field.address(first), field.address(second));
    }

    // The instance pointer of this type for the object, or null when it is not one.
    void* Cast(Component& component) const {
        return ops_.castComponent ? ops_.castComponent(&component) : nullptr;
    }
    void* Cast(DataAsset& asset) const { return ops_.castAsset ? ops_.castAsset(&asset) : nullptr; }
    bool IsInstance(Component& component) const { return Cast(component) != nullptr; }

    // What the authored values of `instance` (an instance pointer of this type) cannot play with, from the
    // checks of its bases first, then its own (TypeBuilder::Check); empty when it can play.
    std::vector<std::string> Problems(void* instance) const;

    std::unique_ptr<Component> CreateComponent() const;
    std::shared_ptr<DataAsset> CreateAsset() const;

  private:
    template <class T>
    friend class TypeBuilder;
    friend class TypeRegistry;

    void SetBase(std::type_index base, void* (*toBase)(void*));
    void AddField(FieldInfo field);
    void SetCheck(std::function<std::vector<std::string>(void*)> check);

    std::string name_;
    TypeCategory category_;
    std::type_index type_;
    Ops ops_;
    std::type_index baseType_ = typeid(void);
    void* (*toBase_)(void*) = nullptr;
    mutable const TypeInfo* base_ = nullptr;
    std::vector<FieldInfo> fields_;
    std::function<std::vector<std::string>(void*)> check_;
};

}  // namespace engine

/*
 * Answers questions about a registered type from its own fields first or its bases first, walking
 * up the chain that Base() links on demand. Each step up also converts the instance pointer with
 * toBase_, because a base part may lie at another address than the whole object. The link depends
 * on TypeRegistry, so walks give full results only once the bases are registered too.
 */
#include "engine/resources/TypeInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "engine/core/Assert.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

std::optional<long long> EnumInfo::ValueOf(std::string_view member) const {
    for (const auto& [memberName, value] : members)
        if (memberName == member) return value;
    return std::nullopt;
}

std::string EnumInfo::MemberList() const {
    std::string list;
    for (const auto& member : members)
        list += (list.empty() ? "" : ", ") + member.first;
    return list;
}

// A base that is not found leaves base_ null, so the next call looks again and a late registration
// still takes effect.
const TypeInfo* TypeInfo::Base() const {
    // Bases may register after their derived types, so the link is made on first use.
    if (!base_ && toBase_) base_ = TypeRegistry::Find(baseType_);
    return base_;
}

// Own fields are searched first, so a field hides one of the same name in a base.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const FieldInfo& field : fields_)
        if (field.name == name) return &field;
    const TypeInfo* base = Base();
    return base ? base->FindField(name) : nullptr;
}

// Fields are matched by address, not by name: `field` must be the very object FindField returned,
// as a copy of it would climb past the last base and hit the assert.
void* TypeInfo::FieldAddress(const FieldInfo& field, void* instance) const {
    for (const FieldInfo& own : fields_)
        if (&own == &field) return field.address(instance);
    const TypeInfo* base = Base();
    ENGINE_ASSERT(base,
                  fmt::format("field '{}' is looked up in {}, which does not have it", field.name, name_));
    return base->FieldAddress(field, toBase_(instance));
}

std::string TypeInfo::FieldList() const {
    std::string list;
    if (const TypeInfo* base = Base()) list = base->FieldList();
    for (const FieldInfo& field : fields_)
        list += (list.empty() ? "" : ", ") + field.name;
    return list.empty() ? "none" : list;
}

std::unique_ptr<Component> TypeInfo::CreateComponent() const {
    return ops_.createComponent ? ops_.createComponent() : nullptr;
}

std::shared_ptr<DataAsset> TypeInfo::CreateAsset() const {
    return ops_.createAsset ? ops_.createAsset() : nullptr;
}

void TypeInfo::SetBase(std::type_index base, void* (*toBase)(void*)) {
    baseType_ = base;
    toBase_ = toBase;
    // Drops the link to the former base, so that Base() resolves the new one.
    base_ = nullptr;
}

std::vector<std::string> TypeInfo::Problems(void* instance) const {
    std::vector<std::string> problems;
    if (const TypeInfo* base = Base()) problems = base->Problems(toBase_(instance));
    if (check_) {
        std::vector<std::string> own = check_(instance);
        problems.insert(problems.end(), std::make_move_iterator(own.begin()),
                        std::make_move_iterator(own.end()));
    }
    return problems;
}

void TypeInfo::SetCheck(std::function<std::vector<std::string>(void*)> check) {
    ENGINE_ASSERT(!check_, fmt::format("{} registers its check twice", name_));
    check_ = std::move(check);
}

void TypeInfo::AddField(FieldInfo field) {
    ENGINE_ASSERT(std::none_of(fields_.begin(), fields_.end(),
                               [&](const FieldInfo& existing) { return existing.name == field.name; }),
                  fmt::format("field '{}' of {} is registered twice", field.name, name_));
    // Growing the vector can move its elements, so FieldInfo pointers obtained before this call
    // must not be used after it.
    fields_.push_back(std::move(field));
}

}  // namespace engine

/*
 * Keeps the tables of the natively read types in one static array and hands them out by kind, so
 * the FieldTraits of these types share it.
 */
#include "engine/resources/FieldType.h"

#include <fmt/format.h>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
template <class T>
FieldType Basic(FieldKind kind) {
    return FieldType{.kind = kind, .type = typeid(T), .copy = &field_detail::Copy<T>};
}
}  // namespace

const FieldType& BasicFieldType(FieldKind kind) {
    // Built on the first call and never moved, so the returned references can be kept.
    static const FieldType types[] = {
        Basic<bool>(FieldKind::Bool),
        Basic<int>(FieldKind::Int),
        Basic<float>(FieldKind::Float),
        Basic<double>(FieldKind::Double),
        Basic<std::string>(FieldKind::String),
        Basic<Vector2>(FieldKind::Vector2),
        Basic<Vector3>(FieldKind::Vector3),
        Basic<Vector4>(FieldKind::Vector4),
        Basic<Quaternion>(FieldKind::Quaternion),
        Basic<Color>(FieldKind::Color),
        Basic<Ref<GameObject>>(FieldKind::ObjectRef),
    };
    for (const FieldType& type : types)
        if (type.kind == kind) return type;
    // Enum, Struct, List, ComponentRef and AssetRef end here: FieldTraits builds their tables per
    // C++ type.
    ENGINE_ASSERT(false, fmt::format("field kind {} has no basic type", static_cast<int>(kind)));
}

}  // namespace engine

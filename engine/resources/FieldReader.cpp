/*
 * Fills the fields of registered types from JSON, writing through untyped pointers whose real type
 * is given by a FieldType. ReadFields matches keys to fields and passes each to ReadValue, which
 * switches on the kind; structs and lists recurse through the same two methods. References are
 * resolved by the catalogue, or by the object lookup of the scene or prefab being built. A problem
 * is reported with its JSON path and reading goes on with the next field, so one pass can show
 * several mistakes. Readers return false for a value they could not read, which ReadList uses to
 * drop elements.
 */
#include "engine/resources/internal/FieldReader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/resources/internal/ContentCatalogue.h"

namespace engine {

namespace {

// A float holds it (a larger double would become infinity, or be undefined to convert).
bool FitsFloat(const ContentJson& number) {
    // get<double> throws on a node that is not a number, so callers test is_number first.
    return std::abs(number.get<double>()) <= std::numeric_limits<float>::max();
}

// Seven characters are '#' and six digits, nine are '#' and eight. The length is tested first, so
// text[0] exists. The lambda takes unsigned char because isxdigit is undefined for negative
// values.
bool IsHexColor(const std::string& text) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    return std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

// Reads the two digits at `at` and scales them to 0 to 1: "80" is 128, so about 0.502. The text
// must have passed IsHexColor, or stoi could throw.
float HexChannel(const std::string& text, std::size_t at) {
    return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.f;
}

std::string QuotedPath(const std::string& path) {
    return "\"" + path + "\"";
}

}  // namespace

// Walks the keys of the JSON and not the fields of the type, so a field the file leaves out keeps
// the value it had. `reserved` names keys that the caller deals with itself.
void FieldReader::ReadFields(const TypeInfo& type, void* instance, const ContentJson& node,
                             const std::string& path, std::initializer_list<std::string_view> reserved) {
    for (auto member = node.begin(); member != node.end(); ++member) {
        const std::string& key = member.key();
        if (std::find(reserved.begin(), reserved.end(), key) != reserved.end()) continue;
        const std::string fieldPath = ChildPath(path, key);
        const FieldInfo* field = type.FindField(key);
        if (!field) {
            report_.Error(fieldPath,
                          fmt::format("unknown field of {} (its fields: {})", type.Name(), type.FieldList()));
            continue;
        }
        // The result is ignored: a failure has been reported already, and the fields after it
        // should still be read.
        ReadValue(*field->type, type.FieldAddress(*field, instance), member.value(), fieldPath);
    }
}

// Always returns false, so a reader can report and fail in one return statement.
bool FieldReader::Expected(std::string_view what, const ContentJson& got, const std::string& path) {
    report_.Error(path, fmt::format("expected {}, got {}", what, Describe(got)));
    return false;
}

// Checks the length and every number before the first write, so `out` is untouched on failure. It
// reports nothing, which lets ReadColor try two lengths in turn; the message is up to the caller.
bool FieldReader::ReadFloats(const ContentJson& json, float* out, std::size_t count) {
    if (!json.is_array() || json.size() != count) return false;
    for (const ContentJson& number : json)
        if (!number.is_number() || !FitsFloat(number)) return false;
    for (std::size_t i = 0; i < count; ++i)
        out[i] = json[i].get<float>();
    return true;
}

// `value` must point at an object of the type that `type` describes, since the casts below are
// unchecked. When a plain value has the wrong form, the field keeps what it held.
bool FieldReader::ReadValue(const FieldType& type, void* value, const ContentJson& json,
                            const std::string& path) {
    switch (type.kind) {
        case FieldKind::Bool:
            if (!json.is_boolean()) return Expected("true or false", json, path);
            *static_cast<bool*>(value) = json.get<bool>();
            return true;
        case FieldKind::Int: {
            if (!json.is_number()) return Expected("an integer", json, path);
            // Read as a double so that 3.0 is accepted as 3 while 2.5 is refused.
            const double number = json.get<double>();
            if (!std::isfinite(number) || std::trunc(number) != number)
                return Expected("an integer", json, path);
            // Must come before the cast, because converting a double outside the range of int is
            // undefined. A double holds both limits of a 32-bit int exactly, so the comparison
            // loses nothing.
            if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
                return Expected(fmt::format("an integer from {} to {}", std::numeric_limits<int>::min(),
                                            std::numeric_limits<int>::max()),
                                json, path);
            *static_cast<int*>(value) = static_cast<int>(number);
            return true;
        }
        case FieldKind::Float:
            if (!json.is_number()) return Expected("a number", json, path);
            // The JSON number is a double, so 1e300 is a valid number and still too large for this
            // field.
            if (!FitsFloat(json))
                return Expected(fmt::format("a number from {} to {}", -std::numeric_limits<float>::max(),
                                            std::numeric_limits<float>::max()),
                                json, path);
            *static_cast<float*>(value) = json.get<float>();
            return true;
        case FieldKind::Double:
            if (!json.is_number()) return Expected("a number", json, path);
            *static_cast<double*>(value) = json.get<double>();
            return true;
        case FieldKind::String:
            if (!json.is_string()) return Expected("a string", json, path);
            *static_cast<std::string*>(value) = json.get<std::string>();
            return true;
        case FieldKind::Vector2: {
            float read[2];
            if (!ReadFloats(json, read, 2)) return Expected("[x, y]", json, path);
            *static_cast<Vector2*>(value) = Vector2(read[0], read[1]);
            return true;
        }
        case FieldKind::Vector3: {
            float read[3];
            if (!ReadFloats(json, read, 3)) return Expected("[x, y, z]", json, path);
            *static_cast<Vector3*>(value) = Vector3(read[0], read[1], read[2]);
            return true;
        }
        case FieldKind::Vector4: {
            float read[4];
            if (!ReadFloats(json, read, 4)) return Expected("[x, y, z, w]", json, path);
            *static_cast<Vector4*>(value) = Vector4(read[0], read[1], read[2], read[3]);
            return true;
        }
        case FieldKind::Quaternion: {
            // Content gives three Euler angles, not the four components of the stored quaternion:
            // [0, 90, 0] is a quarter turn about y.
            float read[3];
            if (!ReadFloats(json, read, 3)) return Expected("Euler angles in degrees [x, y, z]", json, path);
            *static_cast<Quaternion*>(value) = EulerToRotation(Vector3(read[0], read[1], read[2]));
            return true;
        }
        case FieldKind::Color:
            return ReadColor(value, json, path);
        case FieldKind::Enum:
            return ReadEnum(type, value, json, path);
        case FieldKind::Struct:
            return ReadStruct(type, value, json, path);
        case FieldKind::List:
            return ReadList(type, value, json, path);
        case FieldKind::ObjectRef:
            return ReadObjectRef(value, json, path);
        case FieldKind::ComponentRef:
            return ReadComponentRef(type, value, json, path);
        case FieldKind::AssetRef:
            return ReadAssetRef(type, value, json, path);
    }
    // The switch has no default, so a compiler can warn when a new kind is not handled. This line
    // is for a value that matches no case.
    return false;
}

bool FieldReader::ReadColor(void* value, const ContentJson& json, const std::string& path) {
    constexpr std::string_view what = "a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] (0 to 1)";
    auto* color = static_cast<Color*>(value);
    if (json.is_string()) {
        const std::string text = json.get<std::string>();
        if (!IsHexColor(text)) return Expected(what, json, path);
        // The pairs start at 1, 3 and 5, with alpha at 7: "#FF000080" gives 1, 0, 0 and about 0.5.
        // With six digits the colour is opaque.
        const float alpha = text.size() == 9 ? HexChannel(text, 7) : 1.f;
        *color = Color(HexChannel(text, 1), HexChannel(text, 3), HexChannel(text, 5), alpha);
        return true;
    }
    float read[4] = {1.f, 1.f, 1.f, 1.f};
    // Four numbers are tried before three; the failed attempt has written nothing into `read`. The
    // size of the array then decides the alpha, so [1, 0, 0] is opaque red.
    if (ReadFloats(json, read, 4) || ReadFloats(json, read, 3)) {
        *color = Color(read[0], read[1], read[2], json.size() == 4 ? read[3] : 1.f);
        return true;
    }
    return Expected(what, json, path);
}

// Content names enum members by their registered names; a number is refused even if it is the
// value of a member.
bool FieldReader::ReadEnum(const FieldType& type, void* value, const ContentJson& json,
                           const std::string& path) {
    const EnumInfo* info = TypeRegistry::FindEnum(type.type);
    // The file is not at fault here: the enum has to be registered in code before any member name
    // can be understood.
    if (!info) {
        report_.Error(path, fmt::format("the enum type {} is not registered (add TypeRegistry::Enum for it)",
                                        TypeRegistry::DisplayName(type.type)));
        return false;
    }
    const std::string what = fmt::format("a {} name ({})", info->name, info->MemberList());
    if (!json.is_string()) return Expected(what, json, path);
    const std::optional<long long> number = info->ValueOf(json.get<std::string>());
    if (!number) {
        report_.Error(path, fmt::format("unknown {} member {} (members: {})", info->name, Describe(json),
                                        info->MemberList()));
        return false;
    }
    type.setEnum(value, *number);
    return true;
}

// Fills the struct in place, so members the file leaves out keep their values. It returns true
// even when a member failed, as that was reported at the member's own path; a list therefore keeps
// such an element.
bool FieldReader::ReadStruct(const FieldType& type, void* value, const ContentJson& json,
                             const std::string& path) {
    const TypeInfo* info = TypeRegistry::Find(type.type);
    // The category is checked too, because a component or asset type found under this type is not
    // a plain value that can be filled in place.
    if (!info || info->Category() != TypeCategory::Struct) {
        report_.Error(path,
                      fmt::format("the struct type {} is not registered (add TypeRegistry::Struct for it)",
                                  TypeRegistry::DisplayName(type.type)));
        return false;
    }
    if (!json.is_object()) return Expected(fmt::format("an object of {} fields", info->Name()), json, path);
    ReadFields(*info, value, json, path);
    return true;
}

bool FieldReader::ReadList(const FieldType& type, void* value, const ContentJson& json,
                           const std::string& path) {
    // Tested before the resize, so a value that is not an array leaves the default list as it was.
    if (!json.is_array()) return Expected("an array", json, path);
    // Fresh elements, so nothing of the field's default list shows through partly read elements.
    type.resize(value, 0);
    type.resize(value, json.size());
    // Collects failed indices in rising order. They are erased after the loop and from the back,
    // so the remaining ones stay valid: with 1 and 3 failed, erasing 1 first would move the
    // element at 3 to 2.
    std::vector<std::size_t> failed;
    for (std::size_t i = 0; i < json.size(); ++i)
        if (!ReadValue(*type.element, type.at(value, i), json[i], ChildPath(path, i))) failed.push_back(i);
    // An element that could not be read is left out rather than kept empty: lists of references are
    // walked by the game, and a hole would stand for an entry that is not there.
    for (auto index = failed.rbegin(); index != failed.rend(); ++index)
        type.erase(value, *index);
    // True even if elements were dropped, since each of them has been reported. In a list of
    // lists, the outer one so keeps an inner list that came out shorter.
    return true;
}

// Resolves {"object": ..., "component": ...} to an object of the same file. A null `component`
// means that the caller wants a GameObject and the key is refused; otherwise the name is stored
// there, or the string is left as it was if the key is absent.
GameObject* FieldReader::InFileTarget(const ContentJson& json, const std::string& path,
                                      std::string* component) {
    // Unknown keys are looked for first, so a misspelt "objct" is named as such and not reported
    // as a missing "object".
    for (auto member = json.begin(); member != json.end(); ++member) {
        if (member.key() != "object" && member.key() != "component") {
            report_.Error(ChildPath(path, member.key()),
                          "unknown key of an object reference (its keys: object, component)");
            return nullptr;
        }
    }
    const auto object = json.find("object");
    if (object == json.end() || !object->is_string()) {
        // A default ContentJson is null, so a missing key reads as "got null" in the message.
        Expected("an object path like \"Root/Child\"", object == json.end() ? ContentJson() : *object,
                 ChildPath(path, "object"));
        return nullptr;
    }
    if (const auto named = json.find("component"); named != json.end()) {
        if (!component) {
            report_.Error(ChildPath(path, "component"), "a GameObject reference names no component");
            return nullptr;
        }
        if (!named->is_string()) {
            Expected("a component type name", *named, ChildPath(path, "component"));
            return nullptr;
        }
        *component = named->get<std::string>();
    }
    // Null while a data asset is read, because the catalogue passes no lookup for those.
    if (!objects_) {
        report_.Error(path,
                      "references to objects ({\"object\": ...}) only work inside scenes and prefabs; a data "
                      "asset refers to a prefab by its path");
        return nullptr;
    }
    return objects_->FindObject(object->get<std::string>(), path);
}

// Takes three forms: null clears the reference, an object names something in the same file, and a
// string loads a prefab and refers to its template root, not to a new instance.
bool FieldReader::ReadObjectRef(void* value, const ContentJson& json, const std::string& path) {
    auto* ref = static_cast<Ref<GameObject>*>(value);
    if (json.is_null()) {
        ref->Reset();
        return true;
    }
    GameObject* target = nullptr;
    if (json.is_object()) {
        target = InFileTarget(json, path, nullptr);
    } else if (json.is_string()) {
        // The site passed along puts a failed load at this field's path in this file's report.
        target = ContentCatalogue::Get()
                     .Load(json.get<std::string>(), ContentKind::Prefab, {&report_, path})
                     .prefab;
    } else {
        return Expected("an object reference {\"object\": \"Root/Child\"}, a prefab path or null", json,
                        path);
    }
    // The reason has been reported by then, and the field keeps its old value.
    if (!target) return false;
    *ref = Ref<GameObject>(target);
    return true;
}

// Stores the first component, in the object's order, that the field accepts; setComponent refuses
// one of the wrong type. An empty `component` lets any component be tried, a name narrows the
// choice. `where` serves the messages alone.
bool FieldReader::PickComponent(const FieldType& type, void* value, GameObject& object,
                                const std::string& component, const std::string& where,
                                const std::string& path) {
    const std::string wanted = TypeRegistry::DisplayName(type.type);
    const TypeInfo* named = nullptr;
    // "Transform" skips the registry and is matched below by identity with the object's own
    // transform.
    if (!component.empty() && component != "Transform") {
        named = TypeRegistry::Find(component);
        if (!named || named->Category() != TypeCategory::Component) {
            report_.Error(ChildPath(path, "component"),
                          fmt::format("unknown component type \"{}\"", component));
            return false;
        }
    }
    // Tells two failures apart: the object has no component of that name, or it has one that the
    // field's type does not accept.
    bool foundNamed = false;
    for (const auto& candidate : object.Components()) {
        if (named && !named->IsInstance(*candidate)) continue;
        if (component == "Transform" && candidate.get() != &object.transform()) continue;
        foundNamed = true;
        if (type.setComponent(value, candidate.get())) return true;
    }
    if (component.empty()) {
        report_.Error(path, fmt::format("{} has no component usable as a {}", where, wanted));
    } else if (!foundNamed) {
        report_.Error(path, fmt::format("{} has no {}", where, component));
    } else {
        report_.Error(path, fmt::format("the {} of {} is not a {}", component, where, wanted));
    }
    return false;
}

bool FieldReader::ReadComponentRef(const FieldType& type, void* value, const ContentJson& json,
                                   const std::string& path) {
    if (json.is_null()) return type.setComponent(value, nullptr);
    if (json.is_object()) {
        std::string component;
        GameObject* target = InFileTarget(json, path, &component);
        // The && matters: operator[] on a const object needs the key to exist, and a non-null
        // target proves that InFileTarget found "object" as a string.
        return target && PickComponent(type, value, *target, component,
                                       QuotedPath(json["object"].get<std::string>()), path);
    }
    if (json.is_string()) {
        const std::string prefab = json.get<std::string>();
        GameObject* root = ContentCatalogue::Get().Load(prefab, ContentKind::Prefab, {&report_, path}).prefab;
        // A prefab path has no room for a component name, so the first component of the prefab's
        // root that fits the field is taken.
        return root && PickComponent(type, value, *root, "", "the root of the prefab '" + prefab + "'", path);
    }
    return Expected("an object reference {\"object\": \"Root/Child\"}, a prefab path or null", json, path);
}

bool FieldReader::ReadAssetRef(const FieldType& type, void* value, const ContentJson& json,
                               const std::string& path) {
    if (json.is_null()) return type.setAsset(value, nullptr);
    if (!json.is_string()) return Expected("an asset path", json, path);
    const std::string assetPath = json.get<std::string>();
    // When assets refer to each other in a cycle, this one may still be without its fields, so
    // just the pointer is stored and nothing is read from it.
    std::shared_ptr<DataAsset> asset =
        ContentCatalogue::Get().Load(assetPath, ContentKind::Asset, {&report_, path}).asset;
    if (!asset) return false;
    // setAsset refuses an asset of another type than the field's. The asset stays loaded in the
    // catalogue; it is this reference that fails.
    if (!type.setAsset(value, asset)) {
        // Through this reference typeid gives the concrete type, so the message can set it against
        // the type the field needs.
        const DataAsset& loaded = *asset;
        report_.Error(path, fmt::format("'{}' is a {}, the field needs a {}", assetPath,
                                        TypeRegistry::DisplayName(typeid(loaded)),
                                        TypeRegistry::DisplayName(type.type)));
        return false;
    }
    return true;
}

}  // namespace engine

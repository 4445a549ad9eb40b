#pragma once
// Internal to the content loader: authored values from JSON into registered members.
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/resources/ContentReport.h"
#include "engine/resources/internal/ContentJson.h"

namespace engine {

class GameObject;
class Component;
struct FieldType;
class TypeInfo;

// Finds objects by their path inside the file being read, for {"object": "Root/Child"} references.
class InFileObjects {
  public:
    virtual ~InFileObjects() = default;
    // The object, or null after reporting at `jsonPath` why (no such object, or several).
    virtual GameObject* FindObject(const std::string& objectPath, const std::string& jsonPath) = 0;
};

// Reads the fields of one file. A value that does not fit its field is reported and the field keeps
// its value, so one pass reports every problem of the file.
class FieldReader {
  public:
    // `objects` is null for data asset files, which hold no objects.
    FieldReader(ContentReport& report, InFileObjects* objects) : report_(report), objects_(objects) {}

    // Fills the registered fields of `instance` (an instance pointer of `type`) from the members of
    // `node`, a JSON object; members named in `reserved` belong to the caller.
    void ReadFields(const TypeInfo& type, void* instance, const ContentJson& node, const std::string& path,
                    std::initializer_list<std::string_view> reserved = {});
    // Reads one value; false (reported) leaves `value` as it was.
    bool ReadValue(const FieldType& type, void* value, const ContentJson& json, const std::string& path);

  private:
    bool Expected(std::string_view what, const ContentJson& got, const std::string& path);
    bool ReadFloats(const ContentJson& json, float* out, std::size_t count);
    bool ReadColor(void* value, const ContentJson& json, const std::string& path);
    bool ReadEnum(const FieldType& type, void* value, const ContentJson& json, const std::string& path);
    bool ReadStruct(const FieldType& type, void* value, const ContentJson& json, const std::string& path);
    bool ReadList(const FieldType& type, void* value, const ContentJson& json, const std::string& path);
    bool ReadObjectRef(void* value, const ContentJson& json, const std::string& path);
    bool ReadComponentRef(const FieldType& type, void* value, const ContentJson& json,
                          const std::string& path);
    bool ReadAssetRef(const FieldType& type, void* value, const ContentJson& json, const std::string& path);
    // The object of an {"object": ..., "component": ...} reference; `component` receives the second key.
    GameObject* InFileTarget(const ContentJson& json, const std::string& path, std::string* component);
    // Points the ref at the first component of `object` it can hold (of type `component` when named).
    bool PickComponent(const FieldType& type, void* value, GameObject& object, const std::string& component,
                       const std::string& where, const std::string& path);

    ContentReport& report_;
    InFileObjects* objects_;
};

}  // namespace engine

/*
 * Filters the engine's type registry down to concrete screens by climbing from each candidate
 * through its registered bases in search of BaseGUI.
 */
#include "extension/gui/BaseGUIExtension.h"

#include <typeindex>

#include "engine/resources/TypeInfo.h"
#include "engine/resources/TypeList.h"
#include "extension/gui/BaseGUI.h"

namespace VornExtension::GUI {

std::vector<std::string> BaseGUIExtension::AllImplements() {
    const std::type_index screen(typeid(BaseGUI));
    std::vector<std::string> names;
    for (const engine::TypeInfo* type : engine::RegisteredTypes()) {
        if (type->IsAbstract() || type->CppType() == screen) continue;
        // The climb follows registered bases up to the root, so a class several levels below
        // BaseGUI counts too.
        for (const engine::TypeInfo* base = type->Base(); base; base = base->Base())
            if (base->CppType() == screen) {
                names.push_back(type->Name());
                break;
            }
    }
    return names;
}

}  // namespace VornExtension::GUI

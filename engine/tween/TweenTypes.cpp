/*
 * Builds a list of name and value pairs for the tween enums by walking their values, and hands
 * each list to the TypeRegistry.
 */
#include "engine/tween/TweenTypes.h"

#include <string_view>
#include <utility>
#include <vector>

#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

namespace {

// Walks from 0 to `last`, so the enum must have no gaps and `last` must stay its highest member.
template <class E, class NameOf>
void RegisterByName(const char* typeName, E last, NameOf nameOf) {
    std::vector<std::pair<std::string_view, E>> members;
    for (int value = 0; value <= static_cast<int>(last); ++value) {
        const auto member = static_cast<E>(value);
        members.emplace_back(nameOf(member), member);
    }
    TypeRegistry::Enum<E>(typeName, members);
}

}  // namespace

void RegisterTweenTypes() {
    RegisterByName("Ease", Ease::InOutBounce, &EaseName);
    RegisterByName("LoopType", LoopType::Incremental, &LoopTypeName);
}

}  // namespace engine

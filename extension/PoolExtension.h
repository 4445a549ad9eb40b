#pragma once
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "extension/RecylableObject.h"

namespace VornExtension {

// Returns whole lists of pooled objects at once (a character model dropping its vehicle parts).
class PoolExtension {
  public:
    // Recyle() on each element in list order (empty or destroyed entries are skipped), then empties the list.
    template <class T>
    static void Recyle(std::vector<T*>& list) {
        static_assert(std::is_base_of_v<RecylableObject, T>);
        for (T* object : list)
            if (object) object->Recyle();
        list.clear();
    }
    template <class T>
    static void Recyle(std::vector<engine::Ref<T>>& list) {
        static_assert(std::is_base_of_v<RecylableObject, T>);
        for (const engine::Ref<T>& object : list)
            if (T* alive = object.Get()) alive->Recyle();
        list.clear();
    }
};

}  // namespace VornExtension

#pragma once
#include <vector>

#include "extension/ListExtension.h"

namespace VornExtension {

// Draws without repeats: every element of the source comes up once before any comes up again.
template <class T>
class UniquePopList {
  public:
    std::vector<T> source;
    std::vector<T> clone;  // the draws left in the current round

    // Starts a new round.
    void SetSource(std::vector<T> list) {
        source = std::move(list);
        clone.clear();
    }

    // Default when the source is empty.
    T Pop() {
        if (clone.empty()) clone = source;
        return ListExtension::PopRandomElement(clone);
    }
};

}  // namespace VornExtension

#pragma once
#include <string>

namespace engine {

// An authored value a component cannot play with: the field that holds it (empty for the component as a
// whole; "list/2" for an entry of a list) and what is wrong and what to do, as the content loader reports it
// after the file and place.
struct FieldProblem {
    std::string field;
    std::string message;
};

}  // namespace engine

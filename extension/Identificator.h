#pragma once
#include <string>

namespace VornExtension {

// A unique identity for authored content: 32 lower-case hexadecimal digits, no separators.
struct Identificator {
    static void RegisterType();

    std::string UniqueID;

    // A fresh random (version 4) GUID from the engine's seeded generator, so seeded runs stay identical.
    void ResetID();
};

}  // namespace VornExtension

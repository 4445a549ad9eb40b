#pragma once

namespace VornExtension {

// Registers the library's authored components and structs with the content registry. The registry is
// emptied at every engine shutdown, so this runs once per engine, after it starts.
void RegisterExtensionTypes();

}  // namespace VornExtension

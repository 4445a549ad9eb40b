#pragma once

namespace VornExtension {

// Registers the library's authored types (audio manager included); each registers its own fields beside
// its class. The registry is emptied at every engine shutdown, so this runs once per engine, after the
// engine's own types.
void RegisterExtensionTypes();

}  // namespace VornExtension

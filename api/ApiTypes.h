#pragma once

namespace API {

// Registers the content types of the service managers (ads, remote configuration, analytics). The layer
// sits above the game, so the executable and the content validator call this beside RegisterGameTypes();
// once per engine, after the engine's types.
void RegisterApiTypes();

}  // namespace API

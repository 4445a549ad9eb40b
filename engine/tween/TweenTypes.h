#pragma once

namespace engine {

// Registers the tween enums content names: "Ease" ("Linear", "OutQuad", "OutBack", ...) and "LoopType"
// ("Restart", "Yoyo", "Incremental"), by the tween module's own names. Call after RegisterEngineTypes,
// once per engine.
void RegisterTweenTypes();

}  // namespace engine

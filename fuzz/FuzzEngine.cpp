/*
 * Gives a fuzz run its own engine, owned by the caller, with logging quiet.
 */
#include "fuzz/FuzzEngine.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace fuzz {

std::unique_ptr<engine::Engine> QuietEngine() {
    auto engine = std::make_unique<engine::Engine>();
    engine::Log::SetQuiet(true);
    return engine;
}

}  // namespace fuzz

#pragma once
#include <memory>

namespace engine {
class Engine;
}

namespace fuzz {

// A fresh headless engine for one input, its log silenced: nothing of one input leaks into the next.
std::unique_ptr<engine::Engine> QuietEngine();

}  // namespace fuzz

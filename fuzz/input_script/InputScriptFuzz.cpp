// An input script as --input-script reads it, then the checks only the game can make.
#include <string_view>

#include "engine/app/internal/InputScript.h"
#include "engine/core/Engine.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {

int InputScript(const std::uint8_t* data, std::size_t size) {
    const auto engine = QuietEngine();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto script = engine::InputScript::Parse(text, "fuzz.jsonl", 60)) script->CheckGameValues();
    return 0;
}

}  // namespace fuzz

// A content file read as the content validator reads every file, through the loader the game uses: the
// input lands at scenes/Fuzz.json of a private root beside a small prefab it may refer to.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "api/ApiTypes.h"
#include "engine/app/ModuleTypes.h"
#include "engine/core/Engine.h"
#include "engine/resources/ContentValidator.h"
#include "engine/resources/Resources.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/FuzzTargets.h"
#include "game/GameTypes.h"

namespace fuzz {

namespace {

const std::filesystem::path& Root() {
    static const std::filesystem::path root = [] {
        const auto folder =
            std::filesystem::temp_directory_path() / ("roomrun-fuzz-content-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder / "scenes");
        std::filesystem::create_directories(folder / "Prefabs");
        std::ofstream(folder / "Prefabs" / "Box.json")
            << R"({"type": "Prefab", "root": {"name": "Box", "components": [{"type": "BoxCollider"}],)"
               R"( "children": [{"name": "Lid", "position": [0, 1, 0]}]}})";
        return folder;
    }();
    return root;
}

}  // namespace

int Content(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& root = Root();
    std::ofstream(root / "scenes" / "Fuzz.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const auto engine = QuietEngine();
    engine::RegisterModuleTypes();
    RegisterGameTypes();
    API::RegisterApiTypes();
    engine::Resources::SetRoot(root);
    engine::ContentValidator::Run();
    return 0;
}

}  // namespace fuzz

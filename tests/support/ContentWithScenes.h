#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// A content root that is the game's content with a test's own scenes in place of the game's: a folder under
// the test temp folder whose entries link to those of the content folder, except scenes/, which holds copies
// of the scene files in `scenes`. Fixture scenes can then instance the game's rooms and prefabs.
inline std::filesystem::path ContentWithScenes(const std::string& name, const std::filesystem::path& scenes) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(::testing::TempDir()) / name;
    fs::remove_all(root);
    fs::create_directories(root / "scenes");
    for (const fs::directory_entry& entry : fs::directory_iterator(ROOMRUN_CONTENT_DIR))
        if (entry.path().filename() != "scenes")
            fs::create_directory_symlink(fs::absolute(entry.path()), root / entry.path().filename());
    for (const fs::directory_entry& scene : fs::directory_iterator(scenes))
        fs::copy_file(scene.path(), root / "scenes" / scene.path().filename());
    return root;
}

#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/resources/DataAsset.h"
#include "engine/resources/ResourceRequest.h"

namespace engine {

class GameObject;
class SceneManager;

// The resource catalogue: authored content under one root folder, loaded by path without extension
// ("Datas/_List/Skins", "GUI/CheckPointGUI", "Prefabs/Coin"). Data assets are loaded once, cached and
// shared; prefabs are built once into template objects that live, inactive and never awoken, under a
// hidden holder that survives world loads. Every problem is logged with the file and the place in it.
// Main thread only. Everything cached is dropped at engine shutdown.
class Resources {
  public:
    // Reads a file of a kind other than JSON (audio clips, fonts, textures) into an asset. `file` is
    // the full file name, `path` the content path; log and return null when the file is unusable.
    using Loader =
        std::function<std::shared_ptr<DataAsset>(const std::filesystem::path& file, const std::string& path)>;

    // The content folder (default "content", relative to the working directory).
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    // The data asset at `path`, loaded with everything it refers to on first use; null (with a logged
    // error) when there is none, it is broken, or it is not a T.
    template <class T = DataAsset>
    static std::shared_ptr<T> LoadAsset(const std::string& path) {
        static_assert(std::is_base_of_v<DataAsset, T>, "LoadAsset<T> loads data assets");
        std::shared_ptr<DataAsset> asset = LoadAnyAsset(path);
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (asset && !typed) ReportWrongType(path, *asset, typeid(T));
        return typed;
    }

    // The template object of the prefab at `path` (copy it with Instantiate); null with a logged error.
    static GameObject* LoadPrefab(const std::string& path);

    // Loads an asset or a prefab, whichever the file holds; the request completes on a later frame.
    static ResourceRequest LoadAsync(const std::string& path);

    // Whether a content file exists at `path` (JSON, or a kind with a registered loader).
    static bool Exists(const std::string& path);
    // Every content file's path, sorted (for the content validator).
    static std::vector<std::string> ListAll();

    // Reads files with this extension (".wav") through `loader` when no JSON file has the path.
    static void RegisterLoader(const std::string& extension, Loader loader);

    // Lets the scene manager load the scenes under "scenes/" by name and by build index (from
    // "scenes/BuildSettings"). A scene is built with every root inactive; all fields are filled and all
    // references resolved across the file; then the roots authored active are activated, so every Awake
    // sees a complete scene and no Start runs before the whole scene exists.
    static void InstallSceneSource(SceneManager& scenes);
    static bool SceneExists(const std::string& name);
    // Reads "scenes/BuildSettings": scene names by build index; empty (with a warning) when there is no
    // such file, and with logged errors when it is unusable.
    static std::vector<std::string> LoadBuildScenes();
    // Builds the scene's objects without activating anything, then removes them: reports every problem
    // of the scene file (for the content validator). True when there was none.
    static bool CheckScene(const std::string& name);

  private:
    static std::shared_ptr<DataAsset> LoadAnyAsset(const std::string& path);
    static void ReportWrongType(const std::string& path, const DataAsset& asset, std::type_index wanted);
};

}  // namespace engine

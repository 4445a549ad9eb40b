#pragma once
// Internal to the content loader: the state behind Resources.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/resources/ContentReport.h"
#include "engine/resources/Resources.h"
#include "engine/resources/internal/ContentJson.h"

namespace engine {

class DataAsset;
class GameObject;
class Transform;

enum class ContentKind { Asset, Prefab, Any };

struct LoadedContent {
    std::shared_ptr<DataAsset> asset;
    GameObject* prefab = nullptr;
};

// Caches and loads content files. Loads nest (an asset's references load more assets and prefabs);
// OnLoaded runs for every asset of the outermost load once that load has filled them all.
class ContentCatalogue {
  public:
    static ContentCatalogue& Get();

    ContentCatalogue();
    ContentCatalogue(const ContentCatalogue&) = delete;
    ~ContentCatalogue();

    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
    const std::filesystem::path& Root() const { return root_; }
    // The file of a content path, as shown in messages ("content/Datas/Skins/Red.json").
    std::string DisplayName(const std::string& path, std::string_view extension = ".json") const;
    // A path under the root, without "..", backslashes or a leading "/".
    static bool IsContentPath(std::string_view path);
    bool Exists(const std::string& path) const;
    std::vector<std::string> ListAll() const;
    void RegisterLoader(std::string extension, Resources::Loader loader);

    // The content at `path` of the wanted kind; empty after reporting why (at `site` and in the file's
    // own report).
    LoadedContent Load(const std::string& path, ContentKind want, const LoadSite& site);
    // A prefab to copy into another file: refused while that prefab is itself being built (a prefab
    // that holds an instance of itself).
    GameObject* LoadPrefabForInstance(const std::string& path, const LoadSite& site);

    // Reads and parses a content file, reporting a missing file or malformed JSON.
    std::optional<ContentJson> ReadJson(const std::string& path, ContentReport& report) const;
    // The "type" of a JSON content file, read without reporting anything; empty when unreadable.
    std::string PeekType(const std::string& path) const;

    bool SceneExists(const std::string& name) const;
    // Builds "scenes/<name>": roots under `parent` (null: the active scene's top level), activated at
    // the end when `activate`. True when no problem was logged meanwhile.
    bool BuildScene(const std::string& name, Transform* parent, bool activate);
    std::vector<std::string> LoadBuildScenes();

    // Inactive and kept across world loads: where prefab templates live.
    Transform& TemplateHolder();

  private:
    LoadedContent LoadJsonFile(const std::string& path, ContentKind want, const LoadSite& site);
    LoadedContent LoadWithLoader(const std::string& path, const std::string& extension, ContentKind want,
                                 const LoadSite& site);
    GameObject* BuildPrefab(const std::string& path, const ContentJson& json, ContentReport& report,
                            const LoadSite& site);
    void ReportBroken(const std::string& path, std::string_view extension, const LoadSite& site);
    void BeginLoad() { ++loadDepth_; }
    void EndLoad();

    std::filesystem::path root_ = "content";
    std::vector<std::pair<std::string, Resources::Loader>> loaders_;
    std::unordered_map<std::string, std::shared_ptr<DataAsset>> assets_;
    std::unordered_map<std::string, Ref<GameObject>> prefabs_;
    // Files whose own errors were reported and that yielded nothing: later requests only point there.
    std::unordered_set<std::string> broken_;
    std::unordered_set<std::string> prefabsBuilding_;
    Ref<GameObject> holder_;
    int loadDepth_ = 0;
    std::vector<std::shared_ptr<DataAsset>> filled_;
};

}  // namespace engine

/*
 * Passes each call on to the one ContentCatalogue and shapes what comes back: loads are narrowed
 * to an asset or a prefab pointer, and the text of the call travels along as the load site.
 * LoadAsync defers the same load through the engine's Post and delivers it through a shared
 * ResourceRequest. InstallSceneSource hands the scene manager callbacks that lead back to the
 * catalogue, while CheckScene builds the same content under a throwaway holder.
 */
#include "engine/resources/Resources.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/resources/internal/ContentCatalogue.h"

namespace engine {

namespace {
// Describes a load that comes from code by the call itself: "LoadPrefab" and "Prefabs/Coin" give
// Resources.LoadPrefab("Prefabs/Coin").
LoadSite FromCode(const char* function, const std::string& path) {
    return LoadSite{nullptr, "", fmt::format("Resources.{}(\"{}\")", function, path)};
}
}  // namespace

void Resources::SetRoot(const std::filesystem::path& root) {
    ContentCatalogue::Get().SetRoot(root);
}

const std::filesystem::path& Resources::Root() {
    return ContentCatalogue::Get().Root();
}

std::shared_ptr<DataAsset> Resources::LoadAnyAsset(const std::string& path) {
    return ContentCatalogue::Get().Load(path, ContentKind::Asset, FromCode("LoadAsset", path)).asset;
}

void Resources::ReportWrongType(const std::string& path, const DataAsset& asset, std::type_index wanted) {
    Log::Error(fmt::format("Resources.LoadAsset(\"{}\"): the asset is a {}, not a {}", path,
                           TypeRegistry::DisplayName(typeid(asset)), TypeRegistry::DisplayName(wanted)));
}

GameObject* Resources::LoadPrefab(const std::string& path) {
    return ContentCatalogue::Get().Load(path, ContentKind::Prefab, FromCode("LoadPrefab", path)).prefab;
}

ResourceRequest Resources::LoadAsync(const std::string& path) {
    ResourceRequest request(path);
    // Loaded between frames: whoever waits sees the result on the next frame at the earliest.
    Engine::Current().Post([request] {
        // The path comes from the request, which owns its copy; the `path` parameter is a
        // reference whose string may be gone by the time this runs.
        const LoadedContent loaded = ContentCatalogue::Get().Load(request.Path(), ContentKind::Any,
                                                                  FromCode("LoadAsync", request.Path()));
        request.Finish(loaded.asset, loaded.prefab);
    });
    return request;
}

bool Resources::Exists(const std::string& path) {
    return ContentCatalogue::Get().Exists(path);
}

std::vector<std::string> Resources::ListAll() {
    return ContentCatalogue::Get().ListAll();
}

void Resources::RegisterLoader(const std::string& extension, Loader loader) {
    ContentCatalogue::Get().RegisterLoader(extension, std::move(loader));
}

void Resources::InstallSceneSource(SceneManager& scenes) {
    scenes.SetBuildScenes(LoadBuildScenes());
    // The build callback keeps a reference to `scenes`, so it may run only while that manager
    // exists.
    scenes.SetSceneSource([](const std::string& name) { return SceneExists(name); },
                          [&scenes](Scene& scene) {
                              // New roots go to the active scene, which must be the one being built.
                              if (&scenes.ActiveScene() != &scene) {
                                  Log::Error(
                                      fmt::format("Scene '{}' cannot be built while another world scene is "
                                                  "active",
                                                  scene.Name()));
                                  return false;
                              }
                              return ContentCatalogue::Get().BuildScene(scene.Name(), nullptr, true);
                          });
}

bool Resources::SceneExists(const std::string& name) {
    return ContentCatalogue::Get().SceneExists(name);
}

std::vector<std::string> Resources::LoadBuildScenes() {
    return ContentCatalogue::Get().LoadBuildScenes();
}

bool Resources::CheckScene(const std::string& name) {
    // The holder is inactive before anything is built below it, so nothing under it can become
    // active in the hierarchy while the scene is checked.
    GameObject* holder = GameObject::Create("[Scene check]");
    holder->SetActive(false);
    const bool clean = ContentCatalogue::Get().BuildScene(name, &holder->transform(), false);
    GameObject::DestroyNow(holder);
    return clean;
}

}  // namespace engine

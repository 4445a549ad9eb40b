/*
 * Runs scene loading and keeps the three scenes apart, so that a load replaces just the world
 * scene. A load by name is only queued; ProcessPendingLoads later builds the scene and settles the
 * AsyncOperation the caller holds. Loads fail until SetSceneSource has supplied both the locator
 * and the builder.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

StaticEvent<Scene&> SceneManager::OnSceneLoaded;

// Both permanent scenes exist from construction, so the accessors can dereference them; world_
// stays null until a load succeeds in finding its scene.
SceneManager::SceneManager()
    : first_(std::make_unique<Scene>("", 0)), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() {
    DestroyAll();
}

void SceneManager::SetSceneSource(SceneLocator exists, SceneBuilder builder) {
    exists_ = std::move(exists);
    builder_ = std::move(builder);
}

void SceneManager::SetBuildScenes(std::vector<std::string> names) {
    buildScenes_ = std::move(names);
}

int SceneManager::BuildIndexOf(const std::string& name) const {
    const auto it = std::find(buildScenes_.begin(), buildScenes_.end(), name);
    return it == buildScenes_.end() ? -1 : static_cast<int>(it - buildScenes_.begin());
}

bool SceneManager::LoadFirstScene(const std::string& name) {
    if (!exists_ || !builder_ || !exists_(name)) {
        Log::Error("The first scene '" + name + "' does not exist in the content");
        return false;
    }
    first_->name_ = name;
    first_->buildIndex_ = BuildIndexOf(name);
    const bool built = builder_(*first_);
    OnSceneLoaded.Invoke(*first_);
    return built;
}

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name) {
    AsyncOperation operation;
    pending_.push_back(PendingLoad{name, BuildIndexOf(name), operation});
    return operation;
}

AsyncOperation SceneManager::LoadSceneAsync(int buildIndex) {
    // With 3 build scenes, 0 to 2 pass; -1 or 3 returns an operation that has already failed, and
    // nothing is queued.
    if (buildIndex < 0 || buildIndex >= SceneCountInBuild()) {
        AsyncOperation operation;
        const std::string error = "No scene has build index " + std::to_string(buildIndex) +
                                  " (the build has " + std::to_string(SceneCountInBuild()) + ")";
        Log::Error(error);
        operation.Fail(error);
        return operation;
    }
    return LoadSceneAsync(buildScenes_[static_cast<size_t>(buildIndex)]);
}

void SceneManager::ProcessPendingLoads() {
    // Loads requested by the hooks of a load run on the next frame.
    auto loads = std::move(pending_);
    // A moved-from vector has unspecified contents, so it is emptied explicitly before hooks add
    // to it.
    pending_.clear();
    for (PendingLoad& load : loads)
        LoadWorld(load);
}

void SceneManager::LoadWorld(PendingLoad& load) {
    if (!exists_ || !builder_ || !exists_(load.name)) {
        const std::string error = "Scene '" + load.name + "' does not exist in the content; the world stays";
        Log::Error(error);
        load.operation.Fail(error);
        return;
    }
    // The name was checked above, so an unknown scene costs nothing. The new scene is stored
    // before the builder runs, so ActiveScene already returns it during the build.
    if (world_) world_->DestroyAllNow();
    world_ = std::make_unique<Scene>(load.name, load.buildIndex);
    const bool built = builder_(*world_);
    OnSceneLoaded.Invoke(*world_);
    if (built) {
        load.operation.Complete();
    } else {
        load.operation.Fail("Scene '" + load.name + "' has errors (see the log)");
    }
}

void SceneManager::DestroyAll() {
    if (world_) world_->DestroyAllNow();
    world_.reset();
    first_->DestroyAllNow();
    persistent_->DestroyAllNow();
    // Cleared last, which also drops loads requested while objects were being destroyed; their
    // operations are never settled.
    pending_.clear();
}

}  // namespace engine

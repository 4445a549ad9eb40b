#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

// The first scene stays for the whole run; one world scene at a time replaces the previous one when
// loaded; objects marked to survive live in the persistent scene.
class SceneManager {
  public:
    // Fills a new scene from content; returns false (having logged why) when the scene is broken.
    using SceneBuilder = std::function<bool(Scene& scene)>;
    using SceneLocator = std::function<bool(const std::string& name)>;

    SceneManager();
    SceneManager(const SceneManager&) = delete;
    ~SceneManager();

    void SetSceneSource(SceneLocator exists, SceneBuilder builder);
    // Scene names by build index (index 0 is the first scene).
    void SetBuildScenes(std::vector<std::string> names);
    int SceneCountInBuild() const { return static_cast<int>(buildScenes_.size()); }

    // Builds the first scene synchronously.
    bool LoadFirstScene(const std::string& name);
    // Replaces the world scene at the end of this frame; waiting routines resume on the next one.
    AsyncOperation LoadSceneAsync(const std::string& name);
    AsyncOperation LoadSceneAsync(int buildIndex);

    Scene& FirstScene() { return *first_; }
    Scene* WorldScene() { return world_.get(); }
    Scene& PersistentScene() { return *persistent_; }
    // Where new objects go: the world scene once one is loaded, else the first scene.
    Scene& ActiveScene() { return world_ ? *world_ : *first_; }
    template <class F>
    void ForEachScene(F&& visit) {
        visit(*first_);
        if (world_) visit(*world_);
        visit(*persistent_);
    }

    // Engine loop: carries out the loads requested during the frame.
    void ProcessPendingLoads();
    // Engine shutdown: destroys every object of every scene.
    void DestroyAll();

    // Raised after a scene's objects have all been created and awoken.
    static StaticEvent<Scene&> OnSceneLoaded;

  private:
    struct PendingLoad {
        std::string name;
        int buildIndex;
        AsyncOperation operation;
    };
    void LoadWorld(PendingLoad& load);
    int BuildIndexOf(const std::string& name) const;

    std::unique_ptr<Scene> first_;
    std::unique_ptr<Scene> world_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::string> buildScenes_;
    std::vector<PendingLoad> pending_;
    SceneLocator exists_;
    SceneBuilder builder_;
};

}  // namespace engine

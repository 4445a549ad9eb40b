#pragma once
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A set of root objects that load and unload together: the first scene, a world, or the
// persistent scene of objects that survive world loads.
class Scene {
  public:
    explicit Scene(std::string name, int buildIndex = -1) : name_(std::move(name)), buildIndex_(buildIndex) {}
    Scene(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }
    const std::vector<GameObject*>& RootObjects() const { return roots_; }

  private:
    friend class GameObject;
    friend class SceneManager;
    friend class Transform;
    void AddRoot(GameObject* object);
    void RemoveRoot(GameObject* object);
    // Destroys every object of the scene at once (unloading, shutdown).
    void DestroyAllNow();

    std::string name_;
    int buildIndex_;
    std::vector<GameObject*> roots_;
};

}  // namespace engine

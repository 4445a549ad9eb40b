#pragma once
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/resources/DataAsset.h"

namespace engine {

// An asynchronous load from the content catalogue (Resources::LoadAsync). Completes on a later frame;
// routines can co_await it. A data asset arrives in Asset() / As<T>(), a prefab in Prefab(); a load that
// found nothing fails (Failed(), Error()) after logging why.
class ResourceRequest : public AsyncOperation {
  public:
    explicit ResourceRequest(std::string path);

    const std::string& Path() const { return result_->path; }
    // The loaded data asset; null until done, and for prefabs and failed loads.
    const std::shared_ptr<DataAsset>& Asset() const { return result_->asset; }
    // The asset as a T; null (with a logged error) when the loaded asset is of another type.
    template <class T>
    std::shared_ptr<T> As() const {
        if (!result_->asset) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(result_->asset);
        if (!typed) ReportNotA(typeid(T));
        return typed;
    }
    // The prefab's template object (never awoken; copy it with Instantiate); null for data assets.
    GameObject* Prefab() const { return result_->prefab.Get(); }

    // The loading side: stores the results and completes the request.
    void Finish(std::shared_ptr<DataAsset> asset, GameObject* prefab) const;

  private:
    struct Result {
        std::string path;
        std::shared_ptr<DataAsset> asset;
        Ref<GameObject> prefab;
    };
    void ReportNotA(std::type_index wanted) const;

    std::shared_ptr<Result> result_;
};

}  // namespace engine

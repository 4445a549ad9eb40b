/*
 * Fills the result that copies of a request share and then completes or fails it, so a copy
 * finished on the loading side shows its asset or prefab to the caller's copy.
 */
#include "engine/resources/ResourceRequest.h"

#include "engine/core/Log.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

ResourceRequest::ResourceRequest(std::string path) : result_(std::make_shared<Result>()) {
    result_->path = std::move(path);
}

void ResourceRequest::Finish(std::shared_ptr<DataAsset> asset, GameObject* prefab) const {
    result_->asset = std::move(asset);
    result_->prefab = prefab;
    // The results are stored before this, so whoever Complete() wakes can already read them.
    if (result_->asset || result_->prefab) {
        Complete();
    } else {
        Fail("'" + result_->path + "' could not be loaded (see the log)");
    }
}

void ResourceRequest::ReportNotA(std::type_index wanted) const {
    const DataAsset& asset = *result_->asset;
    Log::Error("Resources.LoadAsync(\"" + result_->path + "\"): the asset is a " +
               TypeRegistry::DisplayName(typeid(asset)) + ", not a " + TypeRegistry::DisplayName(wanted));
}

}  // namespace engine

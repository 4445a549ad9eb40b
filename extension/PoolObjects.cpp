#include "extension/PoolObjects.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Instantiate.h"

namespace VornExtension {

RecylableObject* PoolObjects::GetNewObject(const RecylableObject& source) {
    const std::string& key = source.PoolName();
    RecylableObject* object = Dequeue(key);
    if (!object) {
        object = MakeCopy(source);
        if (!object) return nullptr;
        object->poolName = key;
    }
    object->gameObject().SetActive(true);
    object->isInPool_ = false;
    object->OnSpawn();
    return object;
}

void PoolObjects::Destroy(RecylableObject& object) {
    if (object.isInPool_) return;
    object.isInPool_ = true;
    object.gameObject().SetActive(false);
    object.transform().SetParent(&transform());
    Enqueue(object);
}

RecylableObject* PoolObjects::Dequeue(std::string_view poolName) {
    const auto found = instantiatedObjects_.find(poolName);
    if (found == instantiatedObjects_.end()) return nullptr;
    auto& queue = found->second;
    while (!queue.empty()) {
        RecylableObject* object = queue.front().Get();
        queue.pop_front();
        // Gone with its scene, or about to be at the end of this frame.
        if (object && !object->gameObject().IsDestroying()) return object;
    }
    return nullptr;
}

void PoolObjects::Enqueue(RecylableObject& object) {
    const std::string& key = object.PoolName();
    auto found = instantiatedObjects_.find(key);
    if (found == instantiatedObjects_.end())
        found = instantiatedObjects_.emplace(key, std::deque<engine::Ref<RecylableObject>>{}).first;
    found->second.emplace_back(&object);
}

size_t PoolObjects::QueuedCount(std::string_view poolName) const {
    const auto found = instantiatedObjects_.find(poolName);
    return found == instantiatedObjects_.end() ? 0 : found->second.size();
}

RecylableObject* PoolObjects::MakeCopy(const RecylableObject& source) {
    // The copy's poolable component is found by its rank among the poolable components of the object, which
    // holds even when the copy went without some unregistered component of the template.
    const std::vector<RecylableObject*> originals = source.gameObject().GetComponents<RecylableObject>();
    const auto rank = std::find(originals.begin(), originals.end(), &source) - originals.begin();
    engine::GameObject* copy = engine::Instantiate(source.gameObject());
    const std::vector<RecylableObject*> copies = copy->GetComponents<RecylableObject>();
    if (static_cast<size_t>(rank) < copies.size()) return copies[static_cast<size_t>(rank)];
    engine::Log::Error("Pool '" + source.PoolName() + "': the copy of '" + source.gameObject().Path() +
                       "' has no " + source.TypeName() +
                       "; register the component's type so the template can be copied");
    engine::GameObject::Destroy(copy);
    return nullptr;
}

void PoolObjects::PlaceUnder(RecylableObject& object, engine::Transform* parent) {
    engine::Transform& transform = object.transform();
    if (parent) transform.SetParent(parent);
    transform.SetLocalPosition(engine::Vectors::Zero);
    transform.SetLocalEulerAngles(engine::Vectors::Zero);
}

void PoolObjects::ReturnMismatch(RecylableObject& object, const char* wantedType) {
    engine::Log::Error("Pool '" + object.PoolName() + "' handed out a " + object.TypeName() + " where a " +
                       wantedType +
                       " was asked for: two templates of different kinds share this name; rename "
                       "one of them or give it its own poolName");
    object.Recyle();
}

}  // namespace VornExtension

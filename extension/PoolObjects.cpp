#include "extension/PoolObjects.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Instantiate.h"

namespace VornExtension {

namespace {
// As the engine's routine waits: frame durations such as 1/60 do not add up exactly, and a one-second
// lifetime must end on frame 60.
constexpr double kTimeTolerance = 1e-9;
}  // namespace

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
    Queue& queue = found->second;
    while (queue.Size() > 0) {
        RecylableObject* object = queue.Pop().Get();
        // Gone with its scene, or about to be at the end of this frame.
        if (object && !object->gameObject().IsDestroying()) return object;
    }
    return nullptr;
}

void PoolObjects::Enqueue(RecylableObject& object) {
    const std::string& key = object.PoolName();
    auto found = instantiatedObjects_.find(key);
    if (found == instantiatedObjects_.end()) found = instantiatedObjects_.emplace(key, Queue{}).first;
    found->second.Push(object);
}

size_t PoolObjects::QueuedCount(std::string_view poolName) const {
    const auto found = instantiatedObjects_.find(poolName);
    return found == instantiatedObjects_.end() ? 0 : found->second.Size();
}

void PoolObjects::Queue::Push(RecylableObject& object) {
    // The handed-out front is dropped before the vector would have to grow, so it grows only to the
    // largest number of objects waiting at once.
    if (head > 0 && items.size() == items.capacity()) {
        items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(head));
        head = 0;
    }
    items.emplace_back(&object);
}

engine::Ref<RecylableObject> PoolObjects::Queue::Pop() {
    engine::Ref<RecylableObject> object = std::move(items[head]);
    if (++head == items.size()) {
        items.clear();
        head = 0;
    }
    return object;
}

void PoolObjects::WatchLifetime(RecylableObject& object) {
    if (object.inLifetimeList_) return;
    object.inLifetimeList_ = true;
    lifetimes_.emplace_back(&object);
}

void PoolObjects::Update() {
    const engine::Time::Clock& clock = engine::Time::Internal();
    // Index loop: a return may hand out objects (OnRecyle), which join the end of the list.
    size_t kept = 0;
    for (size_t i = 0; i < lifetimes_.size(); ++i) {
        RecylableObject* object = lifetimes_[i].Get();
        if (object && object->autoRecyleArmed_ &&
            !(clock.frameCount > object->recyleFrom_ &&
              clock.gameTime + kTimeTolerance >= object->recyleAt_)) {
            if (kept != i) lifetimes_[kept] = std::move(lifetimes_[i]);
            ++kept;
            continue;
        }
        if (!object) continue;
        object->inLifetimeList_ = false;
        if (!object->autoRecyleArmed_) continue;
        object->autoRecyleArmed_ = false;
        // Handed out again from within its own return, it joins the end of the list anew.
        object->Recyle();
    }
    lifetimes_.resize(kept);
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

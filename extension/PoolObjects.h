#pragma once
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "extension/AutoInstantiateSingletonVorn.h"
#include "extension/RecylableObject.h"

namespace VornExtension {

// Named pools of template copies, so repeated effects cost no creation after their first use. Each pool
// key (RecylableObject::PoolName) has a first-in first-out queue of inactive copies; objects in use are not
// tracked. Queued objects are children of the pool and survive world loads with it; one destroyed meanwhile
// (say, with a room's scene) is dropped when it comes up. Nothing is ever destroyed by the pool.
class PoolObjects : public AutoInstantiateSingletonVorn<PoolObjects> {
  public:
    const char* TypeName() const override { return "PoolObjects"; }

    // A ready object for the template, or nullptr when the pool's object is not a T (two templates of
    // different kinds sharing a name: the object goes back to its pool and an error names the pool).
    template <class T>
    T* Spawn(const T& source) {
        static_assert(std::is_base_of_v<RecylableObject, T>, "only RecylableObjects are pooled");
        RecylableObject* object = GetNewObject(source);
        if (!object) return nullptr;
        if (auto* typed = dynamic_cast<T*>(object)) return typed;
        ReturnMismatch(*object, source.TypeName());
        return nullptr;
    }
    // Under `parent` when one is given (else where it is), at local position and angles zero.
    template <class T>
    T* Spawn(const T& source, engine::Transform* parent) {
        T* object = Spawn(source);
        if (object) PlaceUnder(*object, parent);
        return object;
    }
    template <class T>
    T* Spawn(const T& source, const engine::Vector3& position) {
        T* object = Spawn(source);
        if (object) object->transform().SetPosition(position);
        return object;
    }
    template <class T>
    T* Spawn(const T& source, const engine::Vector3& position, const engine::Quaternion& rotation) {
        T* object = Spawn(source);
        if (object) object->transform().SetPositionAndRotation(position, rotation);
        return object;
    }

    // The head of the template's queue, or a new copy of the template, active and told OnSpawn; nullptr
    // (with an error) when the template cannot be copied because its type is not registered.
    RecylableObject* GetNewObject(const RecylableObject& source);
    // Puts the object into its pool: inactive, under the pool, queued. An object already there is ignored.
    void Destroy(RecylableObject& object);
    // The next queued object of the pool that still exists, or nullptr.
    RecylableObject* Dequeue(std::string_view poolName);
    void Enqueue(RecylableObject& object);
    // Objects waiting in the pool (destroyed ones included until they come up).
    size_t QueuedCount(std::string_view poolName) const;

    // Puts an object whose lifetime just began on the list of automatic returns (RecylableObject::OnSpawn).
    void WatchLifetime(RecylableObject& object);
    // Returns the objects whose lifetime is over, on the frame a routine waiting out the lifetime would
    // have: the first after the hand-out whose game time reaches it.
    void Update() override;

  private:
    static RecylableObject* MakeCopy(const RecylableObject& source);
    static void PlaceUnder(RecylableObject& object, engine::Transform* parent);
    void ReturnMismatch(RecylableObject& object, const char* wantedType);

    // Transparent lookups: spawning by a template's name allocates no key string.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    // A first-in first-out queue over a vector that keeps its room: a deque taking objects at one end and
    // handing them out at the other allocates a block every few dozen returns, forever.
    struct Queue {
        std::vector<engine::Ref<RecylableObject>> items;
        size_t head = 0;  // items before it were handed out
        size_t Size() const { return items.size() - head; }
        void Push(RecylableObject& object);
        engine::Ref<RecylableObject> Pop();
    };
    std::unordered_map<std::string, Queue, KeyHash, std::equal_to<>> instantiatedObjects_;
    // Objects with a lifetime running, in hand-out order; an object is listed once however often it is
    // handed out, and leaves the list when its lifetime ends or is cancelled. The list keeps its capacity.
    std::vector<engine::Ref<RecylableObject>> lifetimes_;
};

}  // namespace VornExtension

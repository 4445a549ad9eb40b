#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

struct PointerEventData;

// Delivers one kind of pointer event to the handler components of an object. Only enabled handlers on
// active objects hear it; a handler that switches another off (or itself) is respected at once.
class ExecuteEvents {
  public:
    // Calls `method` on every handler of the kind on `target`; false when it has none.
    template <class Handler>
    static bool Execute(GameObject* target, PointerEventData& data,
                        void (Handler::*method)(PointerEventData&)) {
        if (!target) return false;
        struct Found {
            Ref<Component> component;
            Handler* handler;
        };
        std::vector<Found> found;
        for (const auto& component : target->Components())
            if (auto* handler = dynamic_cast<Handler*>(component.get());
                handler && component->IsActiveAndEnabled())
                found.push_back({Ref<Component>(component.get()), handler});
        for (const Found& f : found)
            if (f.component && f.component->IsActiveAndEnabled()) (f.handler->*method)(data);
        return !found.empty();
    }

    // The first object from `start` upward with an enabled handler of the kind; null when none.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* start) {
        for (Transform* t = start ? &start->transform() : nullptr; t; t = t->Parent()) {
            for (const auto& component : t->gameObject().Components())
                if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled())
                    return &t->gameObject();
        }
        return nullptr;
    }

    // Delivers to the first object from `start` upward that handles the kind; returns that object.
    template <class Handler>
    static GameObject* ExecuteHierarchy(GameObject* start, PointerEventData& data,
                                        void (Handler::*method)(PointerEventData&)) {
        GameObject* handler = GetEventHandler<Handler>(start);
        Execute<Handler>(handler, data, method);
        return handler;
    }
};

}  // namespace engine

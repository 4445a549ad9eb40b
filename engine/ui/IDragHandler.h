#pragma once

namespace engine {

struct PointerEventData;

// Told every time a pointer dragging its object moves.
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine

#pragma once

namespace engine {

struct PointerEventData;

// Told when a pointer dragging its object is released.
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine

#pragma once

namespace engine {

struct PointerEventData;

// Told when a press on its object has moved far enough to be a drag.
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine

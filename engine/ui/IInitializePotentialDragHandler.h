#pragma once

namespace engine {

struct PointerEventData;

// Told when a press may become a drag of its object, before the drag threshold is passed.
class IInitializePotentialDragHandler {
  public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine

#pragma once

namespace engine {

struct PointerEventData;

// Told when a pointer goes down on its object (or on a child that does not handle it).
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace engine

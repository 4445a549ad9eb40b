#pragma once

namespace engine {

struct PointerEventData;

// Told when the pointer that went down on its object is released, wherever that happens.
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine

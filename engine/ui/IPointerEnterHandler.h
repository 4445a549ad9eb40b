#pragma once

namespace engine {

struct PointerEventData;

// Told when a pointer comes over its object or a child of it (a finger on press, the mouse on hover).
class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

}  // namespace engine

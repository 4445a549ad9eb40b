#pragma once

namespace engine {

struct PointerEventData;

// Told when a pointer leaves its object and its children (a finger on release).
class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace engine

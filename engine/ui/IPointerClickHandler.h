#pragma once

namespace engine {

struct PointerEventData;

// Told when a pointer goes down and is released on its object without a drag taking it over.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine

#pragma once

namespace engine {

struct PointerEventData;

// Told when the mouse wheel turns over its object.
class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace engine

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

// A marker that rides on the fill edge of a horizontal bar centred on its pivot (a knob on a progress bar).
class ImageFillFollow : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "ImageFillFollow"; }

    // The horizontally filled image.
    engine::Ref<engine::Image> followImage;
    // The marker.
    engine::Ref<engine::RectTransform> rect;
    // The followed image's rectangle.
    engine::Ref<engine::RectTransform> imageRect;

    void Update() override;
};

/*
 * Places the marker again every frame, so it keeps up with the fill whatever changes it.
 */
#include "game/gui/ImageFillFollow.h"

#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void ImageFillFollow::Update() {
    if (!followImage || !rect || !imageRect) return;
    const float width = imageRect->Rect().Size().x;
    // Measured from the bar's centre: at a width of 200, a fill of 0.75 gives 150 - 100 = 50, and
    // an empty bar gives -100.
    rect->SetAnchoredPosition({width * followImage->fillAmount - width * 0.5f, 0.f});
}

void ImageFillFollow::RegisterType() {
    engine::TypeRegistry::Component<ImageFillFollow>("ImageFillFollow")
        .Field("followImage", &ImageFillFollow::followImage)
        .Field("rect", &ImageFillFollow::rect)
        .Field("imageRect", &ImageFillFollow::imageRect);
}

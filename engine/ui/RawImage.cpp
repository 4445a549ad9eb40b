/*
 * Draws a texture region as one quad over the local rectangle, rebuilding the mesh from scratch
 * each time.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace engine {

void RawImage::PopulateMesh(UiMesh& mesh) const {
    mesh.Clear();
    const UiRect rect = rectTransform().LocalRect();
    // `uvRect` holds a size, not a far corner: x 0.25 with width 0.5 samples 0.25 to 0.75.
    mesh.AddQuad(rect.Min(), rect.Max(), {uvRect.x, uvRect.y}, {uvRect.x + uvRect.z, uvRect.y + uvRect.w},
                 DrawnColor());
}

void RawImage::RegisterType() {
    TypeRegistry::Component<RawImage>("RawImage")
        .Base<Graphic>()
        .Field("texture", &RawImage::texture)
        .Field("uvRect", &RawImage::uvRect);
}

}  // namespace engine

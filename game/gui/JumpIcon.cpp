/*
 * Puts a sprite on the flying icon's image.
 */
#include "game/gui/JumpIcon.h"

#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Image.h"

void JumpIcon::SetIcon(const std::shared_ptr<engine::Sprite>& sprite, bool setNative) {
    // Without an image or a sprite nothing changes, so a pooled icon keeps the look it already
    // has.
    if (!iconImage || !sprite) return;
    iconImage->sprite = sprite;
    if (setNative) iconImage->SetNativeSize();
}

void JumpIcon::RegisterType() {
    engine::TypeRegistry::Component<JumpIcon>("JumpIcon")
        .Base<VornExtension::RecylableObject>()
        .Field("iconImage", &JumpIcon::iconImage);
}

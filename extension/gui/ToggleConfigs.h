#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace VornExtension::GUI {

// One part of a toggle button's look: an image and a label, each with its two states (either may be
// left empty).
struct ToggleConfigs {
    static void RegisterType();

    engine::Ref<engine::Image> MainImage;
    // Resize the image to its sprite's size at every change.
    bool SetNativeSize = false;
    std::shared_ptr<engine::Sprite> DisableSprite;
    std::shared_ptr<engine::Sprite> ActiveSprite;
    engine::Ref<engine::Text> TitleText;
    std::string DisableTitle;
    std::string ActiveTitle;
};

}  // namespace VornExtension::GUI

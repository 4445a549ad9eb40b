/*
 * Keeps an on/off state that a click flips, and draws it on each configured part. Awake hooks the
 * Button on the same object; a click then runs OnClick, which changes isActive, tells the instance
 * callback, then the static event, and redraws last. SetUp takes the same redraw path but skips
 * both reports, so restoring a stored state wakes no listener.
 */
#include "extension/gui/ToggleButton.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace VornExtension::GUI {

engine::StaticEvent<const std::string&, bool> ToggleButton::OnToggleCallback;

void ToggleButton::Awake() {
    button = gameObject().GetComponent<engine::Button>();
    // Without a Button on the object nothing is hooked, and only SetUp or a direct OnClick call
    // changes the look.
    if (button) clicked_ = button->onClick.Add(this, &ToggleButton::OnClick);
}

void ToggleButton::SetUp(bool active) {
    isActive = active;
    ResetApearance();
}

void ToggleButton::OnClick() {
    // Flipped before the listeners run, so one that reads isActive sees the new value; if a
    // listener calls SetUp, the final redraw shows what it set.
    isActive = !isActive;
    if (OnToggle) OnToggle(isActive);
    OnToggleCallback.Invoke(gameObject().Name(), isActive);
    ResetApearance();
}

void ToggleButton::ResetApearance() {
    for (const ToggleConfigs& part : configs) {
        if (engine::Image* image = part.MainImage.Get()) {
            image->sprite = isActive ? part.ActiveSprite : part.DisableSprite;
            // An empty sprite has no size to take, so the image keeps the size it had.
            if (part.SetNativeSize && image->sprite) image->SetNativeSize();
        }
        if (engine::Text* title = part.TitleText.Get())
            title->text = isActive ? part.ActiveTitle : part.DisableTitle;
    }
}

void ToggleButton::RegisterType() {
    engine::TypeRegistry::Component<ToggleButton>("ToggleButton")
        .Field("configs", &ToggleButton::configs)
        .Field("isActive", &ToggleButton::isActive);
}

}  // namespace VornExtension::GUI

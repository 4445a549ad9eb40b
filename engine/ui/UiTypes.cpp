/*
 * Describes the UI to the TypeRegistry in one pass: it pairs text names with enum values,
 * component classes and data members, so that screens written as data can name them. The enum
 * tables come first, then layout, graphics, controls, lists and joysticks. Shared fields are
 * registered on a base such as Graphic, Selectable or Joystick, and a derived type points to it
 * with Base instead of listing them again; bases stand above the types that name them. Authored
 * data uses the strings, so a C++ member can be renamed freely while its string has to stay.
 */
#include "engine/ui/UiTypes.h"

#include "engine/render/FontStyle.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/RenderTypes.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/AxisOptions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/DynamicJoystick.h"
#include "engine/ui/FixedJoystick.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

// Keeps no state of its own; the result is the set of entries left in the TypeRegistry. A member
// added to a class below needs a Field line here before data can name it, and a new enum value
// needs a pair in its table.
void RegisterUiTypes() {
    // Enums the fields below use.
    TypeRegistry::Enum<CanvasScaler::ScaleMode>(
        "UiScaleMode", {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
                        {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}});
    // Registered names need not match the C++ ones: Image::Type goes in as ImageType here, and the
    // member Image::type as imageType further down.
    TypeRegistry::Enum<Image::Type>("ImageType",
                                    {{"Simple", Image::Type::Simple}, {"Filled", Image::Type::Filled}});
    TypeRegistry::Enum<Image::FillMethod>("FillMethod", {{"Horizontal", Image::FillMethod::Horizontal},
                                                         {"Vertical", Image::FillMethod::Vertical},
                                                         {"Radial360", Image::FillMethod::Radial360}});
    // Stays with the enum tables, ahead of the Text component, whose fontStyle and alignment
    // fields get no table in this function.
    RegisterTextTypes();
    TypeRegistry::Enum<Text::WrapMode>(
        "HorizontalWrapMode", {{"Wrap", Text::WrapMode::Wrap}, {"Overflow", Text::WrapMode::Overflow}});
    TypeRegistry::Enum<Selectable::Transition>("Transition",
                                               {{"None", Selectable::Transition::None},
                                                {"ColorTint", Selectable::Transition::ColorTint},
                                                {"Scale", Selectable::Transition::Scale}});
    TypeRegistry::Enum<Slider::Direction>("SliderDirection",
                                          {{"LeftToRight", Slider::Direction::LeftToRight},
                                           {"RightToLeft", Slider::Direction::RightToLeft},
                                           {"BottomToTop", Slider::Direction::BottomToTop},
                                           {"TopToBottom", Slider::Direction::TopToBottom}});
    // These are the spellings for the axisOptions field of Joystick, registered near the end.
    TypeRegistry::Enum<AxisOptions>("AxisOptions", {{"Both", AxisOptions::Both},
                                                    {"Horizontal", AxisOptions::Horizontal},
                                                    {"Vertical", AxisOptions::Vertical}});

    // Layout.
    TypeRegistry::Component<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::pivot_)
        .Field("sizeDelta", &RectTransform::sizeDelta_)
        .Field("anchoredPosition", &RectTransform::anchoredPosition_);
    TypeRegistry::Component<Canvas>("Canvas")
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("scaleFactor", &Canvas::scaleFactor);
    // Canvas and CanvasScaler both offer a scaleFactor. They are separate members, told apart by
    // the component they are registered on, so changing one entry leaves the other alone.
    TypeRegistry::Component<CanvasScaler>("CanvasScaler")
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    TypeRegistry::Component<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    // There are no fields to author: the entry is there so that the component itself can be named.
    TypeRegistry::Component<RectMask2D>("RectMask2D");

    // Graphics.
    TypeRegistry::Component<Graphic>("Graphic")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget);
    // color and raycastTarget come through Base<Graphic>, so Image, RawImage and Text do not
    // repeat them. A new field on Graphic needs one line there, not three here.
    TypeRegistry::Component<Image>("Image")
        .Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise);
    TypeRegistry::Component<RawImage>("RawImage")
        .Base<Graphic>()
        .Field("texture", &RawImage::texture)
        .Field("uvRect", &RawImage::uvRect);
    // The best-fit switch and its two limits are independent entries beside fontSize; nothing here
    // checks that resizeTextMinSize is below resizeTextMaxSize.
    TypeRegistry::Component<Text>("Text")
        .Base<Graphic>()
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("fontStyle", &Text::fontStyle)
        .Field("alignment", &Text::alignment)
        .Field("supportRichText", &Text::supportRichText)
        .Field("horizontalOverflow", &Text::horizontalOverflow)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
        .Field("resizeTextMinSize", &Text::resizeTextMinSize)
        .Field("resizeTextMaxSize", &Text::resizeTextMaxSize);

    // Controls and lists.
    TypeRegistry::Struct<ColorBlock>("ColorBlock")
        .Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
    // interactable is bound to the member interactable_ itself. A write through a pointer to a
    // data member runs no method of the class, so an effect that belongs to a setter does not come
    // with it. The same holds for Slider::value_ and Toggle::isOn_.
    TypeRegistry::Component<Selectable>("Selectable")
        .Field("interactable", &Selectable::interactable_)
        .Field("transition", &Selectable::transition)
        .Field("colors", &Selectable::colors)
        .Field("pressedScale", &Selectable::pressedScale)
        .Field("targetGraphic", &Selectable::targetGraphic);
    TypeRegistry::Component<Button>("Button").Base<Selectable>();
    // value is a plain binding to value_: this entry neither holds it between minValue and
    // maxValue nor rounds it for wholeNumbers.
    TypeRegistry::Component<Slider>("Slider")
        .Base<Selectable>()
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value_);
    TypeRegistry::Component<Toggle>("Toggle")
        .Base<Selectable>()
        .Field("graphic", &Toggle::graphic)
        .Field("isOn", &Toggle::isOn_);
    // ScrollRect and RecyclingListView are registered without a base, so what they offer is just
    // what is listed for them; the Selectable settings are not part of it.
    TypeRegistry::Component<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
    TypeRegistry::Component<RecyclingListView>("RecyclingListView")
        .Field("itemPrefab", &RecyclingListView::itemPrefab)
        .Field("itemHeight", &RecyclingListView::itemHeight)
        .Field("spacing", &RecyclingListView::spacing)
        .Field("paddingTop", &RecyclingListView::paddingTop)
        .Field("paddingBottom", &RecyclingListView::paddingBottom);

    // On-screen joysticks.
    TypeRegistry::Component<Joystick>("Joystick")
        .Field("handleRange", &Joystick::handleRange_)
        .Field("deadZone", &Joystick::deadZone_)
        .Field("axisOptions", &Joystick::axisOptions)
        .Field("snapX", &Joystick::snapX)
        .Field("snapY", &Joystick::snapY)
        .Field("background", &Joystick::background)
        .Field("handle", &Joystick::handle);
    // The common settings sit on Joystick, so the fixed and floating kinds need no Field lines of
    // their own.
    TypeRegistry::Component<FixedJoystick>("FixedJoystick").Base<Joystick>();
    TypeRegistry::Component<FloatingJoystick>("FloatingJoystick").Base<Joystick>();
    // Two steps of inheritance: DynamicJoystick names FloatingJoystick, which names Joystick, so
    // handleRange and the rest come down the chain and moveThreshold is the one addition.
    // FloatingJoystick therefore has to keep its Base line although it adds no fields.
    TypeRegistry::Component<DynamicJoystick>("DynamicJoystick")
        .Base<FloatingJoystick>()
        .Field("moveThreshold", &DynamicJoystick::moveThreshold_);
}

}  // namespace engine

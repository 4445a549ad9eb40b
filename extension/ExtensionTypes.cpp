/*
 * Runs the registration of the extension library's types one after another, from general helpers
 * through audio and animation to the GUI. Each class or enumeration describes itself in its own
 * register function, so this code holds only the list and its order. A type left out of the list
 * is not registered by this call, even when its header is included above.
 */
#include "extension/ExtensionTypes.h"

#include "extension/AnimationEventTrigger.h"
#include "extension/AutoSizeCamera.h"
#include "extension/CameraExtension.h"
#include "extension/DelayCaller.h"
#include "extension/DontDestroyTag.h"
#include "extension/FrameDelayer.h"
#include "extension/GizmosDrawR.h"
#include "extension/Identificator.h"
#include "extension/ObjectsSort.h"
#include "extension/RecylableObject.h"
#include "extension/SortExtension.h"
#include "extension/TakeScreenShot.h"
#include "extension/Timer.h"
#include "extension/TimerType.h"
#include "extension/animation/AnimAxis.h"
#include "extension/animation/AnimPivot.h"
#include "extension/animation/BGLoop.h"
#include "extension/animation/ClockWiseAnimation.h"
#include "extension/animation/ColoringAnim.h"
#include "extension/animation/FadingSpriteRenderer.h"
#include "extension/animation/GUIAnim.h"
#include "extension/animation/GraphicAnimConfigs.h"
#include "extension/animation/GraphicFade.h"
#include "extension/animation/GraphicFadeConfig.h"
#include "extension/animation/GraphicMove.h"
#include "extension/animation/GraphicScale.h"
#include "extension/animation/GraphicState.h"
#include "extension/animation/LoadingTextAnim.h"
#include "extension/animation/LoopingAnim.h"
#include "extension/animation/MaterialOffsetAnim.h"
#include "extension/animation/MoveConfigs.h"
#include "extension/animation/ScaleAnim.h"
#include "extension/animation/ScaleConfigs.h"
#include "extension/animation/ShakingAnim.h"
#include "extension/animation/SingleAnimation.h"
#include "extension/animation/SpinningAnim.h"
#include "extension/animation/SpringAnimation.h"
#include "extension/animation/YoYoAnimation.h"
#include "extension/audio/AudioItem.h"
#include "extension/audio/AudioManager.h"
#include "extension/audio/AudioMixerGroupType.h"
#include "extension/gui/AutoMatchCanvas.h"
#include "extension/gui/BaseGUI.h"
#include "extension/gui/BasePauseGUI.h"
#include "extension/gui/BasePopupGUI.h"
#include "extension/gui/ButtonScale.h"
#include "extension/gui/ClickTutorial.h"
#include "extension/gui/RateGUI.h"
#include "extension/gui/RateStar.h"
#include "extension/gui/Speech.h"
#include "extension/gui/ToggleButton.h"
#include "extension/gui/ToggleConfigs.h"
#include "extension/gui/TransitionGUI.h"
#include "extension/gui/TutorialHoleController.h"

namespace VornExtension {

// An explicit call can be repeated after the registry has been emptied, whereas static
// initialisers run once per process and would leave a restarted engine without these types. Naming
// each function here also makes the linker keep its object file when the library is linked
// statically.
void RegisterExtensionTypes() {
    RecylableObject::RegisterType();
    // The free functions in this list register types that have no class to hold a RegisterType.
    // This one goes ahead of Timer, so its type is already in the registry when Timer's
    // registration runs.
    RegisterTimerType();
    Timer::RegisterType();
    DontDestroyTag::RegisterType();
    AnimationEventTrigger::RegisterType();
    FrameDelayer::RegisterType();
    DelayCaller::RegisterType();
    Identificator::RegisterType();
    // Sort anchor and auto-size match type go in before ObjectsSort and AutoSizeCamera.
    RegisterSortAnchor();
    RegisterAutoSizeMatchType();
    ObjectsSort::RegisterType();
    GizmosDrawR::RegisterType();
    AutoSizeCamera::RegisterType();
    TakeScreenShot::RegisterType();
    // The audio group runs from the mixer group type through AudioItem to AudioManager, so each
    // step finds the earlier ones registered.
    Audio::RegisterAudioMixerGroupType();
    Audio::AudioItem::RegisterType();
    Audio::AudioManager::RegisterType();
    // Axis and pivot come first among the animation types, ahead of the animations themselves.
    Animation::RegisterAnimAxis();
    Animation::RegisterAnimPivot();
    Animation::SingleAnimation::RegisterType();
    Animation::SpringAnimation::RegisterType();
    Animation::LoopingAnim::RegisterType();
    Animation::YoYoAnimation::RegisterType();
    Animation::SpinningAnim::RegisterType();
    Animation::ScaleAnim::RegisterType();
    Animation::ClockWiseAnimation::RegisterType();
    Animation::FadingSpriteRenderer::RegisterType();
    Animation::ColoringAnim::RegisterType();
    Animation::MaterialOffsetAnim::RegisterType();
    Animation::ShakingAnim::RegisterType();
    Animation::LoadingTextAnim::RegisterType();
    Animation::BGLoop::RegisterType();
    // The graphic state and the config records precede the graphic animations below; put a new
    // config in this block rather than after them.
    Animation::RegisterGraphicState();
    Animation::GraphicAnimConfigs::RegisterType();
    Animation::GraphicFadeConfig::RegisterType();
    Animation::MoveConfigs::RegisterType();
    Animation::ScaleConfigs::RegisterType();
    // The base goes in ahead of GraphicFade, GraphicMove and GraphicScale. It has no include of
    // its own above: its declaration arrives through one of the other headers.
    Animation::BaseGraphicAnim::RegisterType();
    Animation::GraphicFade::RegisterType();
    Animation::GraphicMove::RegisterType();
    Animation::GraphicScale::RegisterType();
    Animation::GUIAnim::RegisterType();
    // The same base-first order holds for the screens: BaseGUI, then the popup, then the pause
    // screen.
    GUI::BaseGUI::RegisterType();
    GUI::BasePopupGUI::RegisterType();
    GUI::BasePauseGUI::RegisterType();
    GUI::RateStar::RegisterType();
    GUI::RateGUI::RegisterType();
    GUI::TransitionGUI::RegisterType();
    GUI::ButtonScale::RegisterType();
    // ToggleConfigs stays ahead of ToggleButton, as the graphic configs stay ahead of their
    // animations.
    GUI::ToggleConfigs::RegisterType();
    GUI::ToggleButton::RegisterType();
    GUI::AutoMatchCanvas::RegisterType();
    GUI::ClickTutorial::RegisterType();
    GUI::TutorialHoleController::RegisterType();
    GUI::Speech::RegisterType();
}

}  // namespace VornExtension

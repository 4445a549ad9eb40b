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
#include "extension/animation/SingleAnimation.h"
#include "extension/animation/SpringAnimation.h"
#include "extension/audio/AudioItem.h"
#include "extension/audio/AudioManager.h"
#include "extension/audio/AudioMixerGroupType.h"

namespace VornExtension {

void RegisterExtensionTypes() {
    RecylableObject::RegisterType();
    DontDestroyTag::RegisterType();
    AnimationEventTrigger::RegisterType();
    FrameDelayer::RegisterType();
    DelayCaller::RegisterType();
    Identificator::RegisterType();
    RegisterSortAnchor();
    RegisterAutoSizeMatchType();
    ObjectsSort::RegisterType();
    GizmosDrawR::RegisterType();
    AutoSizeCamera::RegisterType();
    TakeScreenShot::RegisterType();
    Audio::RegisterAudioMixerGroupType();
    Audio::AudioItem::RegisterType();
    Audio::AudioManager::RegisterType();
    Animation::SingleAnimation::RegisterType();
    Animation::SpringAnimation::RegisterType();
}

}  // namespace VornExtension

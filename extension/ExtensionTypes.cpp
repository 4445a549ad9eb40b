#include "extension/ExtensionTypes.h"

#include "engine/resources/TypeRegistry.h"
#include "extension/AnimationEventTrigger.h"
#include "extension/DontDestroyTag.h"
#include "extension/FrameDelayer.h"
#include "extension/Identificator.h"
#include "extension/RecylableObject.h"

namespace VornExtension {

void RegisterExtensionTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Component<RecylableObject>("RecylableObject")
        .Field("isAutoRecyle", &RecylableObject::isAutoRecyle)
        .Field("timeAutoRecyle", &RecylableObject::timeAutoRecyle)
        .Field("poolName", &RecylableObject::poolName);
    TypeRegistry::Component<DontDestroyTag>("DontDestroyTag");
    TypeRegistry::Component<AnimationEventTrigger>("AnimationEventTrigger");
    TypeRegistry::Struct<FrameDelayer>("FrameDelayer").Field("delayNumber", &FrameDelayer::delayNumber);
    TypeRegistry::Struct<Identificator>("Identificator").Field("UniqueID", &Identificator::UniqueID);
}

}  // namespace VornExtension

#include "extension/ExtensionTypes.h"

#include "engine/resources/TypeRegistry.h"
#include "extension/AnimationEventTrigger.h"
#include "extension/AutoSizeCamera.h"
#include "extension/DontDestroyTag.h"
#include "extension/FrameDelayer.h"
#include "extension/GizmosDrawR.h"
#include "extension/Identificator.h"
#include "extension/ObjectsSort.h"
#include "extension/RecylableObject.h"
#include "extension/TakeScreenShot.h"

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

    TypeRegistry::Enum<SortAnchor>(
        "SortAnchor",
        {{"First", SortAnchor::First}, {"Middle", SortAnchor::Middle}, {"Last", SortAnchor::Last}});
    TypeRegistry::Enum<AutoSizeMatchType>(
        "AutoSizeMatchType", {{"Width", AutoSizeMatchType::Width}, {"Height", AutoSizeMatchType::Height}});
    TypeRegistry::Component<ObjectsSort>("ObjectsSort")
        .Field("sortMode", &ObjectsSort::sortMode)
        .Field("sortByX", &ObjectsSort::sortByX)
        .Field("sortByY", &ObjectsSort::sortByY)
        .Field("sortByZ", &ObjectsSort::sortByZ)
        .Field("distanceBetweenX", &ObjectsSort::distanceBetweenX)
        .Field("distanceBetweenY", &ObjectsSort::distanceBetweenY)
        .Field("distanceBetweenZ", &ObjectsSort::distanceBetweenZ);
    TypeRegistry::Component<GizmosDrawR>("GizmosDrawR")
        .Field("size", &GizmosDrawR::size)
        .Field("gizmosColor", &GizmosDrawR::gizmosColor)
        .Field("useWireSphere", &GizmosDrawR::useWireSphere);
    TypeRegistry::Component<AutoSizeCamera>("AutoSizeCamera")
        .Field("mainCamera", &AutoSizeCamera::mainCamera)
        .Field("defaultScreen", &AutoSizeCamera::defaultScreen)
        .Field("matchType", &AutoSizeCamera::matchType)
        .Field("defaultOrthoSize", &AutoSizeCamera::defaultOrthoSize)
        .Field("defaultFieldOfView", &AutoSizeCamera::defaultFieldOfView);
    TypeRegistry::Component<TakeScreenShot>("TakeScreenShot").Field("path", &TakeScreenShot::path);
}

}  // namespace VornExtension

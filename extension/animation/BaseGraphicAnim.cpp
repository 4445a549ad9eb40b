/*
 * Registers the two flags that screen animations share; the fade, move and scale kinds name this
 * type as their base.
 */
#include "extension/animation/BaseGraphicAnim.h"

#include "engine/resources/TypeRegistry.h"

namespace VornExtension::Animation {

void BaseGraphicAnim::RegisterType() {
    engine::TypeRegistry::Component<BaseGraphicAnim>("BaseGraphicAnim")
        .Field("ControlByGUIAnim", &BaseGraphicAnim::ControlByGUIAnim)
        .Field("mustWait", &BaseGraphicAnim::mustWait);
}

}  // namespace VornExtension::Animation

/*
 * Writes the play time into a label, first from the current total and then from the value each
 * update event carries.
 */
#include "game/gui/TimeDisplayP.h"

#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "extension/DateTimeExtension.h"
#include "game/flow/GameplayManagerP.h"

void TimeDisplayP::Start() {
    // Events only report later changes, so without this first write the label would keep its
    // authored text until one came.
    UpdateTime(static_cast<float>(GameplayManagerP::PlayTime()));
    playTimeUpdated = GameplayManagerP::OnUpdatePlayTime.Add([this](float seconds) { UpdateTime(seconds); });
}

void TimeDisplayP::UpdateTime(float seconds) {
    if (timeText) timeText->text = VornExtension::DateTimeExtension::ToMinuteFormat(seconds);
}

void TimeDisplayP::RegisterType() {
    engine::TypeRegistry::Component<TimeDisplayP>("TimeDisplayP").Field("timeText", &TimeDisplayP::timeText);
}

/*
 * Counts seconds down in a routine that shows the number, takes one off and waits a second until
 * none are left. The count, the pause flag and the format are fields of the timer that the routine
 * reads afresh, so AddSecond, ContinueCountDown and SetType act on a count already running.
 */
#include "extension/Timer.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "extension/DateTimeExtension.h"
#include "extension/VornEManager.h"

namespace VornExtension {

void Timer::CountDown(int seconds, std::function<void()> finish) {
    if (!countDownText) countDownText = engine::Ref<engine::Text>(gameObject().GetComponent<engine::Text>());
    currentSecond = seconds;
    // The old routine has to end before its handle is overwritten, or two routines would lower the
    // same currentSecond.
    StopCountDown(true);
    ieCountDown = VornEManager::Ins()->StartRoutine(Count(engine::Ref<Timer>(this), std::move(finish)));
}

void Timer::StopCountDown(bool completely) {
    if (!completely) {
        isStop = true;
        return;
    }
    // Routines are stopped by handle, whichever component runs them.
    StopRoutine(ieCountDown);
    ieCountDown = {};
}

void Timer::OnDestroy() {
    // The routine belongs to the manager object, so it is stopped here by its handle.
    StopCountDown(true);
}

engine::Routine Timer::Count(engine::Ref<Timer> timer, std::function<void()> finish) {
    while (timer && timer->currentSecond > 0) {
        if (timer->countDownText)
            timer->countDownText->text = GetCountDownFormat(timer->currentSecond, timer->type);
        // Lowered before the wait, so currentSecond is already one below the label. After "1" it
        // is 0, yet seconds added during that last wait still keep the loop going.
        --timer->currentSecond;
        co_await engine::WaitForSecondsRealtime{1.f};
        // The pause is looked at only after the full second, and one set during the last second
        // holds back the finish too.
        while (timer && timer->isStop)
            co_await engine::NextFrame{};
    }
    // A timer destroyed meanwhile has nobody left to tell.
    if (timer && finish) finish();
}

std::string Timer::GetCountDownFormat(int seconds, TimerType timerType) {
    switch (timerType) {
        case TimerType::hour:
            return DateTimeExtension::GetHourFormat(seconds);
        case TimerType::minute:
            return DateTimeExtension::GetMinuteFormat(seconds);
        case TimerType::second:
            break;
    }
    return std::to_string(seconds);
}

void RegisterTimerType() {
    engine::TypeRegistry::Enum<TimerType>(
        "TimerType",
        {{"hour", TimerType::hour}, {"minute", TimerType::minute}, {"second", TimerType::second}});
}

void Timer::RegisterType() {
    engine::TypeRegistry::Component<Timer>("Timer")
        .Field("type", &Timer::type)
        .Field("countDownText", &Timer::countDownText)
        .Field("isStop", &Timer::isStop)
        .Field("currentSecond", &Timer::currentSecond);
}

}  // namespace VornExtension

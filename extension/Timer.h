#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "extension/TimerType.h"

namespace engine {
class Text;
}

namespace VornExtension {

// A whole-seconds countdown into a label, on real time. Its routine runs on the library's manager object,
// so the count goes on while the timer's own object is hidden. The label shows N down to 1; the finish
// runs one second after "1", without writing "0".
class Timer : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "Timer"; }

    TimerType type = TimerType::second;
    // The label on the same object when not authored.
    engine::Ref<engine::Text> countDownText;
    // Paused after the current second.
    bool isStop = false;
    int currentSecond = 0;

    engine::Text* CountDownText() const { return countDownText.Get(); }
    int CurrentSecond() const { return currentSecond; }

    // Counts `seconds` down, replacing a running count; `finish` runs when it reaches 0.
    void CountDown(int seconds, std::function<void()> finish);
    void AddSecond(int seconds) { currentSecond += seconds; }
    // `completely`: the count ends without its finish; otherwise it pauses after the current second.
    void StopCountDown(bool completely);
    void ContinueCountDown() { isStop = false; }
    void SetType(TimerType timerType) { type = timerType; }
    static std::string GetCountDownFormat(int seconds, TimerType timerType);

    void OnDestroy() override;

  private:
    static engine::Routine Count(engine::Ref<Timer> timer, std::function<void()> finish);

    engine::RoutineHandle ieCountDown;
};

}  // namespace VornExtension

#pragma once

namespace VornExtension {

// How a Timer writes its seconds: "01:02:05", "62:05" or "3725".
enum class TimerType : int {
    hour = 0,
    minute = 1,
    second = 2,
};

void RegisterTimerType();

}  // namespace VornExtension

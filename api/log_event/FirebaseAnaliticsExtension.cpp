/*
 * Turns free event text into the restricted form in one pass over its bytes.
 */
#include "api/log_event/FirebaseAnaliticsExtension.h"

namespace API::LogEvent {

namespace {

bool IsAsciiAlphaNumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

std::string FirebaseAnaliticsExtension::ToFireBaseEvent(const std::string& eventName) {
    std::string normalised;
    normalised.reserve(eventName.size());
    // True while the last character written stands for a replaced run, so "Level  Up!-3" gives
    // "level_up_3" with single underscores.
    bool inRun = false;
    for (const char c : eventName) {
        if (IsAsciiAlphaNumeric(c)) {
            normalised += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
            inRun = false;
        } else if (!inRun) {
            normalised += '_';
            inRun = true;
        }
    }
    return normalised;
}

}  // namespace API::LogEvent

#pragma once
#include <cstdint>

#include "engine/core/DateTime.h"
#include "engine/core/Record.h"

namespace VornExtension {

// A date-time as a record with one member, `value`: its binary form, so a local time reads back as the
// same instant.
struct JsonDateTime {
    int64_t value = 0;

    JsonDateTime() = default;
    JsonDateTime(const engine::DateTime& dateTime) : value(dateTime.ToBinary()) {}
    // A value no date-time could have written reads as DateTime::MinValue, with an error in the log.
    operator engine::DateTime() const { return engine::DateTime::FromBinary(value); }
};

}  // namespace VornExtension

ROOMRUN_DECLARE_RECORD(VornExtension::JsonDateTime);

#include "game/data/LimitedInventory.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsBatch.h"
#include "engine/resources/TypeRegistry.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

namespace {

// Local time, whole seconds: the form the start time is stored in.
DateTime ToStoredForm(const DateTime& time) {
    const DateTime local =
        time.Kind() == DateTimeKind::Utc ? time.ToLocalTime() : DateTime(time.Ticks(), DateTimeKind::Local);
    return DateTime(local.Ticks() - local.Ticks() % TimeSpan::TicksPerSecond, DateTimeKind::Local);
}

}  // namespace

std::string LimitedInventory::TIME_START_COUNT_DOWN_KEY() const {
    return "TIME_START_COUNT_DOWN_KEY" + ID;
}

DateTime LimitedInventory::TimeStartCountDownHeart() const {
    const std::string key = TIME_START_COUNT_DOWN_KEY();
    const std::string text = engine::PlayerPrefs::GetString(key, "");
    if (text.empty()) return DateTime::Now();
    const auto parsed = DateTime::TryParse(text);
    if (!parsed) {
        engine::Log::Error(
            fmt::format("LimitedInventory: the stored start time \"{}\" under '{}' is not a "
                        "date-time; counting from now instead",
                        text, key));
        return DateTime::Now();
    }
    // Text written elsewhere may be in UTC; refill arithmetic compares local ticks.
    return parsed->Kind() == DateTimeKind::Utc ? parsed->ToLocalTime() : *parsed;
}

void LimitedInventory::SetTimeStartCountDownHeart(const DateTime& time) {
    engine::PlayerPrefs::SetString(TIME_START_COUNT_DOWN_KEY(), ToStoredForm(time).ToString());
}

bool LimitedInventory::IsFull() const {
    return Quantity() >= MaxQuantity;
}

int LimitedInventory::Refill() {
    if (IsFull()) return 0;
    if (TimeRefill <= 0) {
        engine::Log::Error(
            fmt::format("LimitedInventory '{}' ({}): TimeRefill is {}; it must be a positive "
                        "number of seconds, so nothing refills",
                        ID, Path(), TimeRefill));
        return 0;
    }
    const DateTime now = DateTime::Now();
    const DateTime start = TimeStartCountDownHeart();
    // A clock set back earns nothing.
    const int64_t elapsed = std::max<int64_t>(0, (now - start).Ticks() / TimeSpan::TicksPerSecond);
    const int64_t earned = elapsed / TimeRefill;
    const int64_t refilled = std::min<int64_t>(static_cast<int64_t>(Quantity()) + earned, MaxQuantity);
    // The stock and the start time move together, or a kill between them would refill the same units twice.
    engine::PrefsBatch refill;
    StoreQuantity(static_cast<int>(refilled));
    // Only whole units move the start, so time already waited toward the next unit still counts.
    SetTimeStartCountDownHeart(start.AddTicks(earned * TimeRefill * TimeSpan::TicksPerSecond));
    return std::max<int>(0, TimeRefill - static_cast<int>(elapsed % TimeRefill));
}

void LimitedInventory::OnComsume(int consumed) {
    // Only a full stock starts a new countdown: one already running keeps its start, or the time waited
    // toward the next unit would be lost. Taking a full stock below its cap starts it too, or a start
    // time left over from long ago would refill the spent units at once.
    if (Quantity() + consumed >= MaxQuantity) SetTimeStartCountDownHeart(DateTime::Now());
}

void LimitedInventory::RegisterType() {
    engine::TypeRegistry::Asset<LimitedInventory>("LimitedInventory")
        .Base<InventoryData>()
        .Field("MaxQuantity", &LimitedInventory::MaxQuantity)
        .Field("TimeRefill", &LimitedInventory::TimeRefill);
}

#pragma once
#include <string>

#include "engine/core/DateTime.h"
#include "game/data/InventoryData.h"

// A stock with a cap that refills by one unit every TimeRefill seconds of wall-clock time, counted from a
// stored start time, so units accrue while the game is closed.
class LimitedInventory : public InventoryData {
  public:
    static void RegisterType();

    // The refill cap.
    int MaxQuantity = 0;
    // Real seconds per refilled unit; positive.
    int TimeRefill = 0;

    // "TIME_START_COUNT_DOWN_KEY" + ID, no separator.
    std::string TIME_START_COUNT_DOWN_KEY() const;
    // The local time refill is counted from, stored as local date-time text to the second. Reads as now
    // when nothing is stored, and as now with an error naming the key when the text does not parse.
    engine::DateTime TimeStartCountDownHeart() const;
    void SetTimeStartCountDownHeart(const engine::DateTime& time);

    bool IsFull() const;
    // Adds the units earned since the start time, moves the start time forward by the time they took, and
    // returns the seconds until the next unit; 0 for a full stock.
    int Refill();

  protected:
    // A consumption from a full stock starts the countdown now.
    void OnComsume(int consumed) override;
};

#pragma once

namespace engine {

// Preferences writes that belong together, such as a room's unlock and the checkpoint count: every write
// made while a batch lives is committed at once when the outermost batch ends, so a process that dies
// before then keeps none of them. Batches nest; reads inside one see the writes made so far.
class PrefsBatch {
  public:
    PrefsBatch();
    ~PrefsBatch();
    PrefsBatch(const PrefsBatch&) = delete;
    PrefsBatch& operator=(const PrefsBatch&) = delete;
};

}  // namespace engine

/*
 * Brackets a scope with BeginBatch and EndBatch, on early returns too.
 */
#include "engine/prefs/PrefsBatch.h"

#include "engine/prefs/PlayerPrefs.h"

namespace engine {

PrefsBatch::PrefsBatch() {
    PlayerPrefs::BeginBatch();
}

PrefsBatch::~PrefsBatch() {
    PlayerPrefs::EndBatch();
}

}  // namespace engine

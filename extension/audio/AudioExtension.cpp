/*
 * Hands each player that still exists back for reuse, skipping dead references, and leaves the
 * list empty.
 */
#include "extension/audio/AudioExtension.h"

#include "extension/audio/AudioItem.h"

namespace VornExtension::Audio {

void AudioExtension::Recyle(std::vector<engine::Ref<AudioItem>>& items) {
    for (const engine::Ref<AudioItem>& item : items)
        if (item) item->Recyle();
    items.clear();
}

}  // namespace VornExtension::Audio

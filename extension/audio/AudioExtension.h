#pragma once
#include <vector>

#include "engine/core/Ref.h"

namespace VornExtension::Audio {

class AudioItem;

class AudioExtension {
  public:
    // Recycles every player of the list that still exists, then empties the list.
    static void Recyle(std::vector<engine::Ref<AudioItem>>& items);
};

}  // namespace VornExtension::Audio

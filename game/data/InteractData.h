#pragma once
#include <string>

#include "game/data/BaseData.h"

// Marks an interactable object that has been used once, so it starts in its used state on later visits.
class InteractData : public BaseData {
  public:
    static void RegisterType();

    // "is_interacted_" + ID.
    std::string InteractedKey() const;
    bool IsInteracted() const;
    void SetIsInteracted(bool interacted);
};

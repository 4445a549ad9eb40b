#pragma once
#include "engine/core/Component.h"

// What a chest holds: it lies inert until the chest has opened (or from its start with autoActivate).
class ChestItem : public engine::Component {
  public:
    static void RegisterType();

    // Only the kinds are placed.
    ~ChestItem() override = 0;

    const char* TypeName() const override { return "ChestItem"; }

    // Armed from the start, without waiting for a chest.
    bool autoActivate = false;
    bool isActivated = false;

    void Activate() { isActivated = true; }

    void Start() override;
};

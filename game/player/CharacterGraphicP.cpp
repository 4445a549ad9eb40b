#include "game/player/CharacterGraphicP.h"

#include "engine/core/Transform.h"
#include "game/flow/DataManagerP.h"

void CharacterGraphicP::Awake() {
    DataManagerP::OnChangeUsingSkin.Add(this, &CharacterGraphicP::ChangeModel);
}

void CharacterGraphicP::OnDestroy() {
    DataManagerP::OnChangeUsingSkin.Remove(this, &CharacterGraphicP::ChangeModel);
}

void CharacterGraphicP::ChangeModel(SkinDataP* newSkin) {
    skin = newSkin;
}

void CharacterGraphicP::ToggleView(bool tps) {
    isTps = tps;
}

void CharacterGraphicP::SetRotation(const engine::Quaternion& rotation) {
    targetRotation = rotation;
    transform().SetRotation(rotation);
}

void CharacterGraphicP::SetTargetRotation(const engine::Quaternion& rotation) {
    targetRotation = rotation;
}

/*
 * Keeps the waiting state in isMoved and switches the guide along with it. Start resets, so the
 * object begins by waiting; the player's entry then calls Go, and later entries are ignored until
 * ResetPosition. An override should call the base version to keep flag and guide in step.
 */
#include "game/level/platforms/TransporterP.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/resources/TypeRegistry.h"

void TransporterP::ResetPosition() {
    isMoved = false;
    ShowGuide(true);
}

void TransporterP::Go() {
    isMoved = true;
    ShowGuide(false);
}

void TransporterP::Back() {
    isMoved = true;
    ShowGuide(false);
}

void TransporterP::Start() {
    ResetPosition();
}

void TransporterP::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player") || isMoved) return;
    Go();
}

void TransporterP::ShowGuide(bool shown) {
    if (engine::GameObject* shownGuide = guide.Get()) shownGuide->SetActive(shown);
}

void TransporterP::RegisterType() {
    engine::TypeRegistry::Component<TransporterP>("TransporterP").Field("guide", &TransporterP::guide);
}

#pragma once

// The authored fields of items, their poses and the base of interactable level objects.
void RegisterItemTypes();

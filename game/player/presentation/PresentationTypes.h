#pragma once

// Registers the character presentation components for content.
void RegisterPresentationTypes();

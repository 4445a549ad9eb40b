#pragma once

// Registers the character presentation components for content, the hand's item holder and IK among them.
void RegisterPresentationTypes();

#pragma once

// Where on the character's head a hat's model is attached.
enum class HatSlot { Hat = 0, Glass = 1 };

void RegisterHatSlot();

#pragma once

// The hand action the character plays; sent to its animator as the int "ActionType".
enum class ActionType { Attack = 0, Click = 1, Open = 2, Item = 3 };

void RegisterActionType();

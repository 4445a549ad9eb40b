#pragma once

// The monster's body state, sent to its animator as the int "State".
enum class MonsterAnimationState { Idle = 0, Move = 1, Eat = 2, Hungry = 3 };

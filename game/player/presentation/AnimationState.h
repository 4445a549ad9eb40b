#pragma once

// The body animation the character is in; sent to its animator as the int "State".
enum class AnimationState { Locomotion = 0, Falling = 1, ClimbLadder = 2, Dead = 3 };

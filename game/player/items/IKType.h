#pragma once

// A hand of the character's inverse kinematics.
enum class IKType { RightHand = 0, LeftHand = 1 };

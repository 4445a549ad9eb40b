#pragma once

// How the character touched down; sent to its animator as the int "LandingType".
enum class LandingType { Normal = 0, Hard = 1 };

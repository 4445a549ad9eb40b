#pragma once
#include <string>

// "{0}%" of a share 0..1 (it may exceed 1) times 100, rounded to the nearest integer, a half to the even
// neighbour: 0.125 reads "12%", 2/3 "67%".
std::string PercentText(float share);

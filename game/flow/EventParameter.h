#pragma once
#include <string>

// One parameter of an analytics event: a name and its value as sent.
struct EventParameter {
    std::string name;
    std::string value;
};

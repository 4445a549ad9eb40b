#pragma once

namespace VornExtension {

// One candidate of a weighted draw.
template <class T>
struct WeightData {
    T Data{};
    int Weight = 0;
};

}  // namespace VornExtension

#pragma once

// A number of units of something.
template <class T>
struct QuantityData {
    T Data{};
    int Quantity = 0;
};

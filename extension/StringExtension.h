#pragma once
#include <string>

namespace VornExtension {

// Lengths count bytes, which is what the game pads: digits and ASCII.
class StringExtension {
  public:
    // `str` repeated `loop` times; empty for 0 or less.
    static std::string Loop(const std::string& str, int loop);
    // Pads the front of `str` with repeats of `fill`, one per character `str` is short of `maxLength`.
    static std::string FillBefore(const std::string& str, const std::string& fill, int maxLength);
    static std::string FillAfter(const std::string& str, const std::string& fill, int maxLength);
};

}  // namespace VornExtension

#pragma once

namespace VornExtension {

class RandomExtension {
  public:
    // True with probability `ratio` (clamped to [0, 1]).
    static bool Bool(float ratio);
};

}  // namespace VornExtension

#pragma once

namespace engine {

// Checks the content under Resources::Root(): loads every data asset and prefab with every reference
// in them, builds every scene without waking anything, checks the build list and that every type named
// by a registered field is registered. Each problem is logged as an error. Needs a running engine and
// the type registrations of every layer whose types the content names.
class ContentValidator {
  public:
    struct Summary {
        int files = 0;
        int problems = 0;
    };
    static Summary Run();
};

}  // namespace engine

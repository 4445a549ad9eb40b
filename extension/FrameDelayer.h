#pragma once

namespace VornExtension {

// Passes one call in delayNumber + 1 (every call when delayNumber is 0): spreads costly checks over frames.
struct FrameDelayer {
    static void RegisterType();

    int delayNumber = 0;  // calls skipped between two passes (authored)
    int count = 0;        // calls skipped so far

    bool Check();
};

}  // namespace VornExtension

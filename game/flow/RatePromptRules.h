#pragma once

// When the stage-clear screen offers the rating prompt, as the publisher may change it remotely
// (AppRemoteDatas); these defaults stand until the services layer hands in the remote values.
struct RatePromptRules {
    // The rating prompt is offered at all.
    bool UseRate = true;
    // Stage clears (counted over all launches) before each clear is a rating opportunity.
    int LevelShowRate = 2;
};

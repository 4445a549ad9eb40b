#pragma once
#include <optional>
#include <string>

// A rewarded video asked for through Services, as its listeners hear it. A listener that plays the video
// itself (a test, a tool) decides how it ended; undecided, the ad manager shows one.
class RewardedVideoRequest {
  public:
    // The placement the video plays under ("revive_w1_room_2", "get_skin_skin_2").
    std::string location;
    // True: watched to the end, the reward is earned; false: closed early or none ready. Empty until a
    // listener decides; the first decision stands.
    std::optional<bool> finished;

    void Decide(bool watchedToTheEnd) {
        if (!finished) finished = watchedToTheEnd;
    }
};

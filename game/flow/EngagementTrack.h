#pragma once
#include <string>
#include <vector>

// Minutes of play in one view ("tps" or "fps") since launch; each threshold passed is reported once as
// "engagement_per_session_" + name.
class EngagementTrack {
  public:
    EngagementTrack(std::string name, std::vector<int> times);

    // Adds game seconds played in this view; reports at most one threshold per call.
    void IncreaseTime(float time);

    const std::string& Name() const { return name; }
    // Seconds played in this view since launch.
    float TimePlay() const { return timePlay; }
    // Thresholds (minutes) not yet reported, ascending.
    const std::vector<int>& EngagementTimes() const { return engagementTimes; }

  private:
    std::string name;
    std::vector<int> engagementTimes;
    float timePlay = 0.f;
};

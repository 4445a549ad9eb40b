#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/TweenPlugin.h"

namespace engine {

// Types a text from empty: the shown prefix grows with the progress, one character (UTF-8 code point) at
// a time, the whole text at the end. With rich text, markup tags ("<color=#FF0000>", "</b>") are shown
// whole and take no time.
class TextPlugin final : public TweenPlugin {
  public:
    TextPlugin(std::function<void(const std::string&)> setter, std::string text, bool richText);

    void Begin(bool relative) override;
    // Characters.
    double Length() const override;
    void Apply(float eased, int increments, WaypointSink* waypoints) override;

  private:
    std::function<void(const std::string&)> setter_;
    std::string text_;
    std::vector<size_t> prefixEnds_;  // bytes shown with 0, 1, 2... characters
    std::string shown_;
    int shownCount_ = -1;
};

}  // namespace engine

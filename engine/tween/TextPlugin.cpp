#include "engine/tween/internal/TextPlugin.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Bytes of the tag that opens at `at`, or 0 when no well-formed tag starts there.
size_t TagLength(const std::string& text, size_t at) {
    if (text[at] != '<') return 0;
    for (size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] == '<' || text[i] == '\n') return 0;
        if (text[i] == '>') return i > at + 1 ? i - at + 1 : 0;
    }
    return 0;
}

size_t CodePointLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

TextPlugin::TextPlugin(std::function<void(const std::string&)> setter, std::string text, bool richText)
    : setter_(std::move(setter)), text_(std::move(text)) {
    size_t at = 0;
    auto skipTags = [&] {
        if (!richText) return;
        while (at < text_.size())
            if (const size_t tag = TagLength(text_, at))
                at += tag;
            else
                break;
    };
    // A prefix ends after its last character and any tags right behind it, so closing tags close early.
    prefixEnds_.push_back(0);
    skipTags();
    const size_t leadingTags = at;
    while (at < text_.size()) {
        at = std::min(text_.size(), at + CodePointLength(static_cast<unsigned char>(text_[at])));
        skipTags();
        prefixEnds_.push_back(at);
    }
    if (prefixEnds_.size() == 1) prefixEnds_[0] = leadingTags;
    shown_.reserve(text_.size());
}

void TextPlugin::Begin(bool) {}

double TextPlugin::Length() const {
    return static_cast<double>(prefixEnds_.size() - 1);
}

void TextPlugin::Apply(float eased, int, WaypointSink*) {
    const int characters = static_cast<int>(prefixEnds_.size()) - 1;
    // A hair of tolerance so that the k-th character shows at exactly k / n of the way.
    const int count = std::clamp(static_cast<int>(std::floor(eased * static_cast<float>(characters) + 1e-4f)),
                                 0, characters);
    if (count == shownCount_) return;
    shownCount_ = count;
    shown_.assign(text_, 0, prefixEnds_[static_cast<size_t>(count)]);
    setter_(shown_);
}

}  // namespace engine

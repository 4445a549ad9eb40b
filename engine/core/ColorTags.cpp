#include "engine/core/internal/ColorTags.h"

#include <fmt/format.h>

#include <iterator>
#include <optional>
#include <vector>

namespace engine {

namespace {

constexpr std::string_view kOpening = "<color=#";
constexpr std::string_view kClosing = "</color>";
// Back to the terminal's own text colour.
constexpr std::string_view kDefaultColor = "\x1b[39m";

struct Tag {
    size_t begin = 0;  // where the tag starts in the text
    size_t end = 0;    // one past its '>'
    bool opening = false;
    int red = 0, green = 0, blue = 0;
    bool paired = false;
};

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The opening tag that starts at `at`, if one does: "<color=#", six or eight hexadecimal digits, ">".
std::optional<Tag> OpeningAt(std::string_view text, size_t at) {
    if (text.substr(at, kOpening.size()) != kOpening) return std::nullopt;
    const size_t digits = at + kOpening.size();
    size_t count = 0;
    while (digits + count < text.size() && HexValue(text[digits + count]) >= 0)
        ++count;
    if ((count != 6 && count != 8) || digits + count >= text.size() || text[digits + count] != '>')
        return std::nullopt;
    const auto byte = [&](size_t i) {
        return HexValue(text[digits + i]) * 16 + HexValue(text[digits + i + 1]);
    };
    Tag tag;
    tag.begin = at;
    tag.end = digits + count + 1;
    tag.opening = true;
    tag.red = byte(0);
    tag.green = byte(2);
    tag.blue = byte(4);
    return tag;
}

// The tags that pair up, in text order: each closing tag closes the innermost opening tag still open.
std::vector<Tag> PairedTags(std::string_view text) {
    std::vector<Tag> tags;
    std::vector<size_t> open;  // indices in `tags` of opening tags not closed yet
    size_t at = text.find('<');
    while (at != std::string_view::npos) {
        if (std::optional<Tag> opening = OpeningAt(text, at)) {
            open.push_back(tags.size());
            tags.push_back(*opening);
            at = opening->end;
        } else if (text.substr(at, kClosing.size()) == kClosing) {
            if (!open.empty()) {
                tags[open.back()].paired = true;
                open.pop_back();
                Tag closing;
                closing.begin = at;
                closing.end = at + kClosing.size();
                closing.paired = true;
                tags.push_back(closing);
            }
            at += kClosing.size();
        } else {
            ++at;
        }
        at = text.find('<', at);
    }
    std::erase_if(tags, [](const Tag& tag) { return !tag.paired; });
    return tags;
}

std::string Render(std::string_view text, bool ansi) {
    if (text.find('<') == std::string_view::npos) return std::string(text);
    const std::vector<Tag> tags = PairedTags(text);
    std::string out;
    out.reserve(text.size());
    std::vector<const Tag*> spans;  // the coloured spans open here, innermost last
    size_t from = 0;
    for (const Tag& tag : tags) {
        out.append(text.substr(from, tag.begin - from));
        from = tag.end;
        if (tag.opening)
            spans.push_back(&tag);
        else
            spans.pop_back();
        if (!ansi) continue;
        if (spans.empty())
            out.append(kDefaultColor);
        else
            fmt::format_to(std::back_inserter(out), "\x1b[38;2;{};{};{}m", spans.back()->red,
                           spans.back()->green, spans.back()->blue);
    }
    out.append(text.substr(from));
    return out;
}

}  // namespace

std::string ColorTags::ToAnsi(std::string_view text) {
    return Render(text, true);
}

std::string ColorTags::Strip(std::string_view text) {
    return Render(text, false);
}

}  // namespace engine

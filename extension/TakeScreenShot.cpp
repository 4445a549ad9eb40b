/*
 * Resolves the authored screenshot folder against the data directory. The overload without
 * arguments takes that directory from where the preferences file lies and hands it to the other,
 * which reduces the text to a relative path and falls back to a fixed folder when that path is
 * refused.
 */
#include "extension/TakeScreenShot.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/TypeRegistry.h"

namespace VornExtension {

namespace {

constexpr const char* kFallbackFolder = "Screenshots";

// The authored folder without drive or root, with either kind of separator.
std::filesystem::path RelativePart(std::string text) {
    // Done first, so that the search for leading separators below has one kind to look for.
    std::replace(text.begin(), text.end(), '\\', '/');
    const bool hasDrive = text.size() >= 2 && text[1] == ':' &&
                          ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'));
    if (hasDrive) text.erase(0, 2);
    const size_t first = text.find_first_not_of('/');
    text.erase(0, first == std::string::npos ? text.size() : first);
    return std::filesystem::path(text).lexically_normal();
}

}  // namespace

std::filesystem::path TakeScreenShot::Folder(const std::filesystem::path& dataDir) const {
    const std::filesystem::path relative = RelativePart(path);
    // Normalizing a relative path leaves any remaining ".." at the front, so the first element is
    // enough to test: "a/../../b" becomes "../b", while "a/../b" is just "b".
    if (!relative.empty() && *relative.begin() == "..") {
        engine::Log::Error(
            fmt::format("TakeScreenShot on '{}': the folder \"{}\" climbs out of the data "
                        "directory; screenshots go to \"{}\" there instead (name a folder "
                        "without \"..\")",
                        gameObject().Path(), path, kFallbackFolder));
        return dataDir / kFallbackFolder;
    }
    // "D:/" leaves an empty path and "a/.." normalizes to "."; both mean the data directory
    // itself.
    return relative.empty() || relative == "." ? dataDir : dataDir / relative;
}

std::filesystem::path TakeScreenShot::Folder() const {
    return Folder(engine::PlayerPrefs::FilePath().parent_path());
}

void TakeScreenShot::RegisterType() {
    engine::TypeRegistry::Component<TakeScreenShot>("TakeScreenShot").Field("path", &TakeScreenShot::path);
}

}  // namespace VornExtension

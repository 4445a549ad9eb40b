/*
 * Goes through the listed content and puts each file to use: scenes are built, the build list is
 * read and the rest is loaded. Problems reach the log where they are found, and the summary is the
 * rise of the log's error count over the run.
 */
#include "engine/resources/ContentValidator.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/resources/internal/ContentCatalogue.h"

namespace engine {

ContentValidator::Summary ContentValidator::Run() {
    const int errorsBefore = Log::ErrorCount();
    Summary summary;
    ContentCatalogue& catalogue = ContentCatalogue::Get();
    std::error_code error;
    // Without this check a missing root would give an empty list of files and a run with no
    // problems.
    if (!std::filesystem::is_directory(catalogue.Root(), error)) {
        Log::Error(fmt::format("{}: the content root is not a folder", catalogue.Root().generic_string()));
        summary.problems = Log::ErrorCount() - errorsBefore;
        return summary;
    }
    TypeRegistry::Verify();
    const std::string scenes = "scenes/";
    for (const std::string& path : catalogue.ListAll()) {
        ++summary.files;
        // A file that cannot be parsed has an empty type here and so falls through to Load, which
        // reports it.
        const std::string type = catalogue.PeekType(path);
        // Chosen by path and not by type, so a wrong "type" in this file is reported too.
        if (path == scenes + "BuildSettings") {
            catalogue.LoadBuildScenes();
        } else if (type == "BuildSettings") {
            Log::Error(fmt::format("{}: the build settings belong in {}.json", catalogue.DisplayName(path),
                                   catalogue.DisplayName(scenes + "BuildSettings")));
        } else if (type == "Scene") {
            if (path.starts_with(scenes)) {
                // The scene's name is the path without the prefix: "scenes/Menu/Main" is checked
                // as "Menu/Main".
                Resources::CheckScene(path.substr(scenes.size()));
            } else {
                Log::Error(fmt::format(
                    "{}: scene files belong under {} (the scene manager finds them there by name)",
                    catalogue.DisplayName(path), scenes));
            }
        } else {
            // A silent site: the file reports its own problems.
            catalogue.Load(path, ContentKind::Any, LoadSite{});
        }
    }
    summary.problems = Log::ErrorCount() - errorsBefore;
    return summary;
}

}  // namespace engine

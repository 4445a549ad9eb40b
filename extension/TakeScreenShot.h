#pragma once
#include <filesystem>
#include <string>

#include "extension/Singleton.h"

namespace VornExtension {

// Where screenshots of the game go. The authored folder is a desk-top path ("D:/Screenshots"); the game
// keeps every file it writes inside the run's data directory, so the folder is read relative to it: drive
// and root are dropped ("D:/Screenshots" is <data dir>/Screenshots) and a folder climbing out of it is
// refused.
class TakeScreenShot : public Singleton<TakeScreenShot> {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "TakeScreenShot"; }

    // The folder inside `dataDir`.
    std::filesystem::path Folder(const std::filesystem::path& dataDir) const;
    // The folder inside the run's data directory (where the preferences store lives); relative to the
    // working directory while no store is open.
    std::filesystem::path Folder() const;

    std::string path = "D:/Screenshots";
};

}  // namespace VornExtension

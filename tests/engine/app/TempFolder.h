/*
 * Gives a test a directory of its own under the system's temporary path, with small helpers to
 * write and read whole files in it.
 */
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A private folder that a test writes its files into; removed with everything in it at the end.
class TempFolder {
  public:
    TempFolder() {
        // The process id separates test programs running side by side, and the counter separates
        // folders within one process.
        static int created = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("roomrun-app-" + std::to_string(getpid()) + "-" + std::to_string(++created));
        // A process id can be reused, so leftovers of a run that never cleaned up are deleted
        // first.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the same folder a second time, while the other object still uses it.
    TempFolder(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        const std::filesystem::path file = path_ / name;
        // The unnamed stream closes at the end of the statement, so the text is on file before the
        // path is returned. The parent folder must already exist.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        return file;
    }

    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

  private:
    std::filesystem::path path_;
};

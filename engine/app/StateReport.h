#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

class StateWriter;

// The state file: a JSON summary of the running game (`frame`, `gameTime`, `realTime`, `timeScale`,
// `errors`, then what the registered providers add). Subsystems that do not exist add nothing.
class StateReport {
  public:
    using Provider = std::function<void(StateWriter&)>;

    // Providers run in the order added, after the clock fields. Cleared at engine shutdown.
    static int AddProvider(Provider provider);
    static void RemoveProvider(int id);

    // The report as JSON text (one object, indented).
    static std::string Text();
    // Writes the report to `file` through a temporary file and a rename, so a reader never sees half a file.
    // Logs an error naming the file and returns false when it cannot be written, or must not be replaced
    // (OutputFile::Problem: a folder, a device, the open preferences store).
    static bool Write(const std::filesystem::path& file);
};

}  // namespace engine

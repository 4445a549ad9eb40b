#include "engine/core/Application.h"

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

namespace engine {

namespace {
bool& CanOpen() {
    static bool canOpen = false;
    static bool registered = (StaticReset::Register([] { canOpen = false; }), true);
    (void)registered;
    return canOpen;
}

bool IsWebAddress(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
    // Control characters and spaces never belong in an address handed to another program.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}
// The address without its query: queries may carry keys, which never reach the log.
std::string Loggable(const std::string& url) {
    const size_t query = url.find_first_of("?#");
    return query == std::string::npos ? url : url.substr(0, query) + "?…";
}
}  // namespace

const std::string& Application::ProductName() {
    static const std::string name = "Roomrun";
    return name;
}

const std::string& Application::Identifier() {
    static const std::string id = "com.roomrun.game";
    return id;
}

const std::string& Application::Version() {
    static const std::string version = "0.1.0";
    return version;
}

void Application::SetCanOpenURLs(bool canOpen) {
    CanOpen() = canOpen;
}

bool Application::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Error("Refused to open '" + Loggable(url) + "': only http(s) addresses are opened");
        return false;
    }
    if (!CanOpen()) {
        Log::Info("Open URL: " + Loggable(url));
        return false;
    }
    // xdg-open gets the address as one argument: no shell sees it. The middle process exits at once so
    // the browser launcher is never left as our zombie.
    const pid_t child = fork();
    if (child == 0) {
        if (fork() == 0) {
            execlp("xdg-open", "xdg-open", url.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        _exit(0);
    }
    if (child < 0) {
        Log::Error("Could not open '" + Loggable(url) + "': fork failed");
        return false;
    }
    int status = 0;
    waitpid(child, &status, 0);
    return true;
}

}  // namespace engine

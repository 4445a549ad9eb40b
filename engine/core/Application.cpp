#include "engine/core/Application.h"

#include <cctype>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/UrlRedaction.h"

namespace engine {

namespace {
bool& CanOpen() {
    static Static<bool> canOpen;
    return *canOpen;
}

bool IsWebAddress(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
    // Control characters and spaces never belong in an address handed to another program.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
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
        Log::Error("Refused to open '" + UrlRedaction::Redact(url) + "': only http(s) addresses are opened");
        return false;
    }
    if (!CanOpen()) {
        Log::Info("Open URL: " + UrlRedaction::Redact(url));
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
        Log::Error("Could not open '" + UrlRedaction::Redact(url) + "': fork failed");
        return false;
    }
    int status = 0;
    waitpid(child, &status, 0);
    return true;
}

}  // namespace engine

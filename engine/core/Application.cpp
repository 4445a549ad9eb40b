#include "engine/core/Application.h"

#include <cctype>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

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
// The address as the log may show it: the values of query parameters that hold keys or tokens are masked.
std::string Loggable(const std::string& url) {
    const size_t query = url.find('?');
    if (query == std::string::npos) return url;
    std::string shown = url.substr(0, query + 1);
    size_t start = query + 1;
    while (start <= url.size()) {
        size_t end = url.find_first_of("&#", start);
        if (end == std::string::npos) end = url.size();
        const std::string parameter = url.substr(start, end - start);
        const size_t equals = parameter.find('=');
        std::string name = parameter.substr(0, equals);
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const bool secret = name.find("key") != std::string::npos || name.find("token") != std::string::npos;
        shown +=
            (secret && equals != std::string::npos) ? parameter.substr(0, equals + 1) + "***" : parameter;
        if (end == url.size()) break;
        if (url[end] == '#') {
            shown += url.substr(end);
            break;
        }
        shown += '&';
        start = end + 1;
    }
    return shown;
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

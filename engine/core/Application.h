#pragma once
#include <string>

namespace engine {

// Facts about the running application and the desktop it runs on.
class Application {
  public:
    static const std::string& ProductName();
    // Package identifier, as stores name the app.
    static const std::string& Identifier();
    static const std::string& Version();
    // Hands an http(s) address to the desktop's browser; anything else is refused and logged.
    // Headless runs only log the address. Returns whether the address was handed on.
    static bool OpenURL(const std::string& url);
    // Set by the executable: whether a desktop is there to open addresses.
    static void SetCanOpenURLs(bool canOpen);
};

}  // namespace engine

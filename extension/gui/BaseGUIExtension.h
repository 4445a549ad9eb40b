#pragma once
#include <string>
#include <vector>

namespace VornExtension::GUI {

// Authoring aids over the screens of the program.
class BaseGUIExtension {
  public:
    // The names of every registered concrete screen class (one deriving from BaseGUI), in registration
    // order: the names screen templates under "GUI/" are looked up by.
    static std::vector<std::string> AllImplements();
};

}  // namespace VornExtension::GUI

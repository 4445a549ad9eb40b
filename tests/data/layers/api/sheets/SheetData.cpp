#include <SDL2/SDL.h>  // breaks the include rule
#include <nlohmann/json.hpp>

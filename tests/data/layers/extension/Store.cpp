#include <nlohmann/json_fwd.hpp>  // breaks the include rule

#include "engine/core/RecordJson.h"  // breaks the include rule

#include "engine/core/RecordJson.h"

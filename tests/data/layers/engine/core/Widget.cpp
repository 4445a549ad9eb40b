#include "engine/core/Widget.h"

#include <sqlite3.h>

#include "engine/core/internal/WidgetState.h"

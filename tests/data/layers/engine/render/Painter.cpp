#include <GL/gl.h>

#include "engine/core/internal/WidgetState.h"  // breaks the include rule

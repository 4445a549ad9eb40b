#include <DetourCrowd.h>  // breaks the include rule
#include <Recast.h>       // breaks the include rule

#include "sqlite3.h"  // breaks the include rule

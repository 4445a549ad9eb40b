#include "sdk/Service.h"

#include <curl/curl.h>

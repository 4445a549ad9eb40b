#pragma once
#include <curl/curl.h>  // breaks the include rule

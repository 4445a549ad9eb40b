#include <GLES3/gl3.h>  // breaks the include rule
#include <curl/easy.h>  // breaks the include rule
